// How far the learner has come through a set, kept in the tab's storage so that a reload (or a
// phone that drops the tab) continues where it was: the set's query and the lines submitted
// since it started. The core is deterministic, so the lines submitted again bring the same
// screen and score back.

const key = 'plindor-progress';

// Far more than any set takes; a visit beyond them keeps nothing, and a reload starts afresh.
export const mostKeptLines = 1000;
export const mostKeptCharacters = 100_000;

export class Progress {
  #storage;
  #kept = null;  // { search, lines, recorded } of the set running, or null when none is kept

  constructor(storage) {
    this.#storage = storage;
  }

  // What is kept for the set of `search`: { lines, recorded }, or null for another set or none.
  saved(search) {
    try {
      const saved = JSON.parse(this.#storage.getItem(key));
      if (saved?.search !== search || !Array.isArray(saved.lines)) return null;
      if (!saved.lines.every((line) => typeof line === 'string')) return null;
      return { lines: saved.lines, recorded: saved.recorded === true };
    } catch {
      return null;
    }
  }

  // The set of `search` started: nothing submitted yet; `recorded` when its end has gone into
  // the record already.
  begin(search, recorded = false) {
    this.#kept = { search, lines: [], recorded };
    this.#save();
  }

  // A line submitted to the set.
  keep(line) {
    if (!this.#kept) return;
    this.#kept.lines.push(line);
    const characters = this.#kept.lines.reduce((sum, kept) => sum + kept.length, 0);
    if (this.#kept.lines.length > mostKeptLines || characters > mostKeptCharacters) {
      this.#kept = null;
      this.#forget();
      return;
    }
    this.#save();
  }

  // Whether the set's end has gone into the record (a reload after it must not count it again).
  get recorded() {
    return this.#kept?.recorded ?? false;
  }

  markRecorded() {
    if (!this.#kept) return;
    this.#kept.recorded = true;
    this.#save();
  }

  // No set kept: the drill runs, or a link was refused.
  end() {
    this.#kept = null;
    this.#forget();
  }

  #save() {
    try {
      this.#storage.setItem(key, JSON.stringify(this.#kept));
    } catch {
      // Storage full or closed: the set goes on, and a reload starts it afresh.
      this.#forget();
    }
  }

  #forget() {
    try {
      this.#storage.removeItem(key);
    } catch {
      // Nothing could be kept either.
    }
  }
}
