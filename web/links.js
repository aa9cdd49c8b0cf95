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

// The practice a query asks for, within the core's `limits` ({ largestSeed, largestCount,
// defaultCount }): ?problems=LIST gives { problems }, ?practice&seed=N&count=N gives
// { seed, count }, ?practice without a set number gives { count } (a set to draw), and a query
// without a practice gives null. The list is read from the raw query, so that a '+' stays a
// plus.
export function linkedPractice(search, limits) {
  const fields = queryFields(search);
  if (fields.get('problems')) return { problems: fields.get('problems').split(',').map(decodeItem) };
  if (!fields.has('practice')) return null;
  const asked = Number(fields.get('count'));
  const count = Number.isInteger(asked) && asked >= 1 && asked <= limits.largestCount
    ? asked : limits.defaultCount;
  const seed = fields.get('seed');
  if (seed && /^\d+$/.test(seed) && Number(seed) <= limits.largestSeed) return { seed: Number(seed), count };
  return { count };
}

// The query of a generated set, as a reload or a shared link sets it again.
export function practiceSearch({ seed, count }, tasukigake, limits) {
  const counted = count === limits.defaultCount ? '' : `&count=${count}`;
  return `?practice&seed=${seed}${counted}${tasukigake ? '&tasukigake' : ''}`;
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

// The link that sets the problems, on the page at `address`.
export function problemsLink(address, problems, tasukigake) {
  const link = new URL(address);
  link.hash = '';
  link.search = `?problems=${problems.map(encodeItem).join(',')}${tasukigake ? '&tasukigake' : ''}`;
  return link.href;
}
