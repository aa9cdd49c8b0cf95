// The core in WebAssembly (plindor.js and plindor.wasm): the only module that knows its exports
// and its memory. Text goes in and out as UTF-8 in the core's memory; everything else here is
// plain values.

const decoder = new TextDecoder();
const encoder = new TextEncoder();

// What a segment asks of the page, and how its text is set off, as the core numbers them.
export const Kind = { clear: 0, text: 1, pause: 2, prompt: 3, end: 4 };
const looks = ['plain', 'answer', 'instructions'];

// The most refused lines of a list worth reading out: a page lists no more.
export const shownRefusals = 100;

// The switches as the core takes them: { crossMethod, letters }.
const switchBits = ({ crossMethod = false, letters = false }) => (crossMethod ? 1 : 0) | (letters ? 2 : 0);

class Core {
  #module;

  constructor(module) {
    this.#module = module;
    // The most bytes of a line worth passing in: a longer line is cut and refused as too long.
    this.lineBytes = module._plindor_line_bytes();
    // The numbers a generated set may have (0 to largestSeed), how many problems it may hold,
    // and how many it holds when a link does not say.
    this.limits = {
      largestSeed: module._plindor_largest_seed() >>> 0,
      largestCount: module._plindor_largest_count(),
      defaultCount: module._plindor_default_count(),
    };
    // The kinds a generated set may be drawn from, in the order of their bits: each one's name
    // in a list (as --kinds takes it and a link may carry it), its name as the score shows it,
    // and the switch it needs (crossMethod, letters or null).
    const needs = [null, 'crossMethod', 'letters'];
    this.kinds = Array.from({ length: module._plindor_kind_count() }, (_, i) => ({
      bit: 1 << i,
      listName: this.#zeroEnded(module._plindor_kind_list_name(i)),
      name: this.#zeroEnded(module._plindor_kind_name(i)),
      needs: needs[module._plindor_kind_switch(i)],
    }));
  }

  #text(start, length) {
    return decoder.decode(this.#module.HEAPU8.subarray(start, start + length));
  }

  #zeroEnded(start) {
    return this.#text(start, this.#module.HEAPU8.indexOf(0, start) - start);
  }

  // Puts UTF-8 bytes in the core's line buffer, for the call that reads them.
  #pass(bytes) {
    // The room first: making it may grow the memory, and with it replace HEAPU8.
    const room = this.#module._plindor_line_buffer(bytes.length);
    this.#module.HEAPU8.set(bytes, room);
  }

  #segments(count) {
    const core = this.#module;
    return Array.from({ length: count }, (_, i) => ({
      kind: core._plindor_segment_kind(i),
      colour: core._plindor_segment_colour(i),
      look: looks[core._plindor_segment_look(i)],
      text: this.#text(core._plindor_segment_text(i), core._plindor_segment_length(i)),
    }));
  }

  #refusals(count) {
    const core = this.#module;
    return Array.from({ length: Math.min(count, shownRefusals) }, (_, i) => ({
      line: core._plindor_refusal_line(i),
      reason: this.#text(core._plindor_refusal_text(i), core._plindor_refusal_length(i)),
    }));
  }

  // The drill anew: its segments up to the first prompt.
  startDrill(switches) {
    return this.#segments(this.#module._plindor_start(switchBits(switches)));
  }

  // Works the lines submitted from now on with the switches.
  setSwitches(switches) {
    this.#module._plindor_set_switches(switchBits(switches));
  }

  // A line typed at the prompt: the segments that follow it, the figure of its pass (its
  // fields as figure_json names them) and whether the line was too long to keep. The core keeps no more of a line than it takes,
  // so neither does the copy passed to it.
  submit(typed) {
    const bytes = encoder.encode(typed);
    this.#pass(bytes.subarray(0, Math.min(bytes.length, this.lineBytes)));
    const segments = this.#segments(this.#module._plindor_submit());
    const figure = this.#module._plindor_figure();
    return {
      segments,
      figure: JSON.parse(this.#zeroEnded(figure)),
      tooLong: bytes.length >= this.lineBytes,
    };
  }

  // A teacher's list, one problem a line, checked as the program checks a file of it: how many
  // lines are refused, and the first of them (at most shownRefusals), each { line, reason }
  // (line 0 for the list as a whole).
  checkList(list, switches) {
    this.#pass(encoder.encode(list));
    const count = this.#module._plindor_check_list(switchBits(switches));
    return { count, first: this.#refusals(count) };
  }

  // The practice of the generated set, of the kinds whose bits `kinds` sets (0: every kind the
  // switches allow but the cubes); null for a number out of the limits or a kind the switches do not allow.
  startGenerated(seed, count, switches, kinds = 0) {
    const shown = this.#module._plindor_practice_generated(seed, count, switchBits(switches), kinds);
    return shown < 0 ? null : this.#segments(shown);
  }

  // A set's sheet for printing, made beside the practice, which goes on: each problem with its
  // answer as the drill writes it, { problem, answer, factorised }; null when the set cannot be
  // made.
  #sheet(count) {
    const core = this.#module;
    return count < 0 ? null : Array.from({ length: count }, (_, i) => ({
      problem: this.#zeroEnded(core._plindor_sheet_problem(i)),
      answer: this.#zeroEnded(core._plindor_sheet_answer(i)),
      factorised: core._plindor_sheet_factorised(i) === 1,
    }));
  }

  // The sheet of the generated set, of the kinds whose bits `kinds` sets (as startGenerated).
  sheetOfGenerated(seed, count, switches, kinds = 0) {
    return this.#sheet(this.#module._plindor_sheet_generated(seed, count, switchBits(switches), kinds));
  }

  // The sheet of a teacher's list.
  sheetOfList(list, switches) {
    this.#pass(encoder.encode(list));
    return this.#sheet(this.#module._plindor_sheet_list(switchBits(switches)));
  }

  // The practice so far: the problems answered right (at either try, as the score counts them),
  // the problems to do again, and each problem done with its kind (its place in `kinds`) and
  // whether its first judged answer was right.
  practiceResult() {
    const core = this.#module;
    return {
      right: core._plindor_practice_right(),
      missed: Array.from({ length: core._plindor_practice_missed_count() }, (_, i) => (
        this.#text(core._plindor_practice_missed_text(i), core._plindor_practice_missed_length(i)))),
      done: Array.from({ length: core._plindor_practice_done() }, (_, i) => ({
        kind: core._plindor_practice_kind(i),
        rightAtFirstTry: core._plindor_practice_right_at_first_try(i) !== 0,
      })),
    };
  }

  // The practice of a teacher's list; null when a line of it is refused.
  startListed(list, switches) {
    this.#pass(encoder.encode(list));
    const shown = this.#module._plindor_practice_list(switchBits(switches));
    return shown < 0 ? null : this.#segments(shown);
  }
}

// The core, once its module is there; the promise fails when the module cannot come (its file
// missing or broken, or no WebAssembly in this browser).
export async function loadCore() {
  // plindor.js, a classic script before the page's modules, defines createPlindor.
  return new Core(await globalThis.createPlindor());
}
