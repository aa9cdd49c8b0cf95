// What the page tells in its regions, shared by the learner's side and the teacher's part: lines
// of text, the refused lines of a list, whether a copy worked.

// Lines of text, a paragraph each, in `region`.
export function showLines(region, lines) {
  region.replaceChildren(...lines.map((text) => {
    const paragraph = document.createElement('p');
    paragraph.textContent = text;
    return paragraph;
  }));
}

// The refused lines of a list, each with its reason, and how many more there are.
export function refusalLines({ count, first }, what, unit) {
  const lines = first.map(({ line: number, reason }) => (number === 0 ? reason : `${number} ${what}：${reason}`));
  if (count > first.length) lines.push(`ほかに ${count - first.length} ${unit}，出せない問題があります。`);
  return lines;
}

// A button that copies a link, and says in `status` whether it could; `failed` gives what to
// say when it could not, from the text it could not copy.
export function copyOnClick(button, status, link, failed) {
  button.addEventListener('click', async () => {
    const text = link();
    try {
      await navigator.clipboard.writeText(text);
      status.textContent = 'コピーしました';
    } catch {
      status.textContent = failed(text);
    }
  });
}
