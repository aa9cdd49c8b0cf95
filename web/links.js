// What the page's address says and what it links to: an expression in the fragment
// (index.html#xx-5x-6), a practice in the query. Plain functions of text, with no page around.

// A field of the address, or an item of a list, in the form a link carries it: URL-encoded,
// but a '+' stays a plus, which needs no escape there.
export function encodeItem(text) {
  return encodeURIComponent(text).replace(/%2B/g, '+');
}

// A field as the link carries it, decoded; a field that is not URL-encoded is taken as it stands.
export function decodeItem(text) {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

// The fields of a query (`?a=1&b`): each name with its raw value, or null for a name alone.
export function queryFields(search) {
  return new Map(search.replace(/^\?/, '').split('&').filter(Boolean).map((field) => {
    const at = field.indexOf('=');
    return at < 0 ? [field, null] : [field.slice(0, at), field.slice(at + 1)];
  }));
}

// Whether the query asks for a practice rather than the drill.
export function asksForPractice(search) {
  return /(^|[?&])(practice|problems=)/.test(search);
}

// Whether the query switches the cross method on.
export function asksForCrossMethod(search) {
  return new URLSearchParams(search).has('tasukigake');
}

// Whether the query switches other letters than x on.
export function asksForLetters(search) {
  return new URLSearchParams(search).has('letters');
}

// A number a link gives: digits alone, from `low` to `high`; else null.
function linkNumber(text, low, high) {
  if (!/^\d{1,15}$/.test(text)) return null;
  const number = Number(text);
  return number >= low && number <= high ? number : null;
}

// What a set's number and its count are called, and the page's switches, for a refusal to name
// them.
const numberNames = { seed: '練習の番号', count: '問題の数' };
const switchNames = { crossMethod: 'たすき掛けも使う', letters: 'x 以外の文字も使う' };

// Why a field of a set is refused: a number out of its range ({ name, low, high }), a kind
// whose switch is off ({ needs }), or a name that is no kind's.
export function refusedReason(field) {
  if ('low' in field) return `${numberNames[field.name]}は ${field.low} から ${field.high} までの整数です`;
  if (field.needs) return `この種類の問題には「${switchNames[field.needs]}」を入れてください`;
  return '問題の種類の名前ではありません';
}

// The kinds a link names (`square,difference`, as the program's --kinds takes them) among the
// core's `kinds` ({ listName, needs } each), with the link's switches ({ crossMethod, letters }):
// { kinds } with each name once, in the order given, or { refused } with each refused name and
// why (unknown, or the switch it needs).
export function linkedKinds(text, kinds, switches) {
  const names = [...new Set(text.split(','))];
  const refused = names.flatMap((value) => {
    const kind = kinds.find(({ listName }) => listName === value);
    if (!kind) return [{ name: 'kinds', value }];
    return kind.needs && !switches[kind.needs] ? [{ name: 'kinds', value, needs: kind.needs }] : [];
  });
  return refused.length ? { refused } : { kinds: names };
}

// The bits of the kinds named, as the core takes them: 0 for none, every kind the switches allow.
export function kindBits(names, kinds) {
  return kinds.filter(({ listName }) => names.includes(listName)).reduce((bits, { bit }) => bits | bit, 0);
}

// The numbers of a generated set as given, each [name, text] (seed or count), within the core's
// `limits`: each name with its number, or { refused } with each refused field's name, its text
// and its range.
export function setNumbers(given, limits) {
  const ranges = { seed: [0, limits.largestSeed], count: [1, limits.largestCount] };
  const read = given.map(([name, value]) => {
    const [low, high] = ranges[name];
    return { name, value, low, high, number: linkNumber(value, low, high) };
  });
  const refused = read.filter((field) => field.number === null)
    .map(({ name, value, low, high }) => ({ name, value, low, high }));
  if (refused.length) return { refused };
  return Object.fromEntries(read.map(({ name, number }) => [name, number]));
}

// The practice a query asks for, within the core's `limits` ({ largestSeed, largestCount,
// defaultCount }) and among its `kinds` (see linkedKinds): ?problems=LIST gives { problems },
// ?practice&seed=N&count=N gives { seed, count }, ?practice without a set number gives { count }
// (a set to draw), each with { kinds } when &kinds=LIST names them, and a query without a
// practice gives null. A set number or a count out of its range, or a kind refused, gives
// { refused }: each field's name, its value as the link gives it, and its range or why. The list
// is read from the raw query, so that a '+' stays a plus.
export function linkedPractice(search, limits, kinds = []) {
  const fields = queryFields(search);
  if (fields.get('problems')) return { problems: fields.get('problems').split(',').map(decodeItem) };
  if (!fields.has('practice')) return null;
  const given = setNumbers(['seed', 'count'].filter((name) => fields.has(name))
    .map((name) => [name, decodeItem(fields.get(name) ?? '')]), limits);
  const switches = { crossMethod: asksForCrossMethod(search), letters: asksForLetters(search) };
  const chosen = fields.has('kinds') ? linkedKinds(decodeItem(fields.get('kinds') ?? ''), kinds, switches) : {};
  const refused = [...(given.refused ?? []), ...(chosen.refused ?? [])];
  if (refused.length) return { refused };
  const count = given.count ?? limits.defaultCount;
  const set = 'seed' in given ? { seed: given.seed, count } : { count };
  return chosen.kinds ? { ...set, kinds: chosen.kinds } : set;
}

// A set number drawn at random, within the core's limits.
export function drawnSeed(limits) {
  return crypto.getRandomValues(new Uint32Array(1))[0] % (limits.largestSeed + 1);
}

// The query of a generated set ({ seed, count }, and { kinds } by their list names if it names
// them), as a reload or a shared link sets it again, with the switches the link had
// ({ tasukigake, letters }).
export function practiceSearch({ seed, count, kinds = [] }, { tasukigake = false, letters = false }, limits) {
  const counted = count === limits.defaultCount ? '' : `&count=${count}`;
  const kinded = kinds.length ? `&kinds=${kinds.join(',')}` : '';
  return `?practice&seed=${seed}${counted}${kinded}${tasukigake ? '&tasukigake' : ''}${letters ? '&letters' : ''}`;
}

// The link that sets the generated set (as practiceSearch takes it) on the page at `address`,
// with the switches.
export function practiceLink(address, set, switches, limits) {
  const link = new URL(address);
  link.hash = '';
  link.search = practiceSearch(set, switches, limits);
  return link.href;
}

// The fragment that links to a pass of the typed line.
export function passHash(typed) {
  return `#${encodeItem(typed)}`;
}

// The line a fragment carries.
export function linkedLine(hash) {
  return decodeItem(hash.replace(/^#/, ''));
}

// The problems of a teacher's list, one a line: blank and comment lines set nothing, so the
// link leaves them out.
export function listedProblems(text) {
  return text.split('\n').map((item) => item.replace(/^[\s\u3000]+|[\s\u3000]+$/g, ''))
    .filter((item) => item !== '' && !/^[#＃]/.test(item));
}

// The link that sets the problems, on the page at `address`, with the switches
// ({ tasukigake, letters }).
export function problemsLink(address, problems, { tasukigake = false, letters = false }) {
  const link = new URL(address);
  link.hash = '';
  link.search = `?problems=${problems.map(encodeItem).join(',')}${tasukigake ? '&tasukigake' : ''}${letters ? '&letters' : ''}`;
  return link.href;
}
