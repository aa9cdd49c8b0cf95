// The line a learner copies at the end of a set, to paste where the class hands work in.
// Plain functions of values, with no page around.

// The device's own date, as a class writes it: 2026-12-24.
export function localDate(date) {
  const digits = (number, count) => String(number).padStart(count, '0');
  return `${digits(date.getFullYear(), 4)}-${digits(date.getMonth() + 1, 2)}-${digits(date.getDate(), 2)}`;
}

// The set's result: its number (none for a teacher's list, whose link the teacher made), how
// many problems it set, how many were answered right (as the score on the screen counts them)
// and those to do again, on `date`.
export function resultLine({ seed = null, count, right, missed }, date) {
  const number = seed === null ? '' : ` 番号 ${seed}`;
  const again = missed.length ? `　もう一度：${missed.join('，')}` : '';
  return `因数分解の練習${number}（${count} 問）${right} 問正解${again}　${localDate(date)}`;
}
