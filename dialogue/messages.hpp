/*
 * Keeps the wording of refusals, failures and the usage as compile-time constants, with the texts
 * of one message side by side. message_text takes the pattern for a language from in() and puts
 * the caller's values into its slots by position. Slots carry no names, so adding, removing or
 * reordering one means changing the message's other texts and the calls that fill it as well.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace plindor {

// The language of the messages a teacher reads around the dialogue: the refusals of a file,
// the bad options and the usage. The dialogue itself is always Japanese. The page reads
// Japanese that names its own controls where a command line names an option.
enum class Language { english, japanese, japanese_on_the_page };

// A message in both languages, and where the page words it otherwise, as the page words it;
// each "{}" stands for a value filled in, in order.
struct Message {
  // The texts are views, so a Message must be built from storage that outlives it, as the literals
  // below do. The slots need the same order in each text: a translation of
  // kStepsEndWithoutTheFactor that named the factors first would print them where the expression
  // belongs.
  std::string_view english;
  std::string_view japanese;
  // Empty means that the page has no wording of its own, as for the command-line messages; a
  // wording given here takes the same values as the Japanese one.
  std::string_view on_the_page = {};

  // The message in the language, its "{}" as they stand.
  constexpr std::string_view in(Language language) const {
    // kNoProblems has a page wording and gives it here; kOutOfMemory has none, so the page falls
    // through to the Japanese text instead of showing nothing.
    if (language == Language::japanese_on_the_page && !on_the_page.empty()) return on_the_page;
    // Only english is tested, so japanese and a page without its own wording share the last
    // branch; a language added to the enum would come out in Japanese until it gets a case here.
    return language == Language::english ? english : japanese;
  }
};

// The message in the language, its values filled in.
std::string message_text(const Message& message, Language language,
                         std::initializer_list<std::string_view> values = {});

// Every such message, once, in both languages.
namespace messages {

// The command line. A name stands quoted: '--count'.
inline constexpr Message kUnknownOption{"unknown option {}", "{} というオプションはありません"};
inline constexpr Message kUnexpectedArgument{"unexpected argument {}",
                                             "{} はオプションではありません"};
inline constexpr Message kTakesNoArgument{"{} takes no argument", "{} には値を付けません"};
inline constexpr Message kStandsAlone{"{} stands alone", "{} はほかの引数と一緒には使えません"};
inline constexpr Message kGivenTwice{"{} is given twice", "{} が２回あります"};
// The bounds are part of the wording and stand again in kUsage, so a new limit means changing four
// texts: this message and the usage, each in both languages.
inline constexpr Message kCountNeeds{"{} needs a number from 1 to 100",
                                     "{} には 1 から 100 までの数を付けます"};
inline constexpr Message kSeedNeeds{"{} needs a whole number from 0 to 999999",
                                    "{} には 0 から 999999 までの整数を付けます"};
inline constexpr Message kFileNeeds{"{} needs a file name", "{} にはファイル名を付けます"};
// The slot is for the option given without --practice, such as --count; --practice itself is fixed
// text.
inline constexpr Message kOnlyWithPractice{"{} works only with --practice",
                                           "{} は --practice と一緒に使います"};
inline constexpr Message kNotAFilesSet{
    "{} sets a generated set, not a file's",
    "{} は作る問題の指定で、ファイルの問題には使えません"};
inline constexpr Message kListNeedsASet{
    "{} needs the set's number (--seed N) or a file (--problems FILE)",
    "{} には問題の番号（--seed N）かファイル（--problems FILE）が要ります"};
// A list of kinds: the usage after the message names them all.
inline constexpr Message kKindsNeeds{
    "{} needs kinds, comma-separated, as in square,sum-product",
    "{} には問題の種類をコンマで区切って付けます（square,sum-product など）"};
inline constexpr Message kUnknownKind{"unknown kind {} in --kinds",
                                      "{} という問題の種類はありません（--kinds）"};
// Two values, in this order: the kind, then the switch it depends on, as in "cross needs
// --tasukigake". Swapped, they would still read as a sentence.
inline constexpr Message kKindNeedsSwitch{"{} needs {}", "{} には {} が要ります"};

// The program's own failures.
inline constexpr Message kCannotWriteOutput{"cannot write standard output: {}",
                                            "標準出力に書き出せません：{}"};
// It has no slots, so in() gives the finished text without allocating, while message_text would
// build a std::string, which may need memory of its own.
inline constexpr Message kOutOfMemory{"out of memory", "メモリが足りません"};

// A teacher's file, after its name and line.
inline constexpr Message kCannotBeRead{"cannot be read: {}", "読めません：{}"};
// Blank lines and lines starting with # are not problems, so a file can hold text and still get
// this message.
inline constexpr Message kNoProblems{"no problems in the file", "ファイルに問題がありません",
                                     "問題がありません"};
// The limit is a value here, unlike the bounds written into kCountNeeds, so it can change without
// touching the three texts.
inline constexpr Message kTooManyProblems{"more than {} problems in the file",
                                          "ファイルの問題が {} 問を超えています",
                                          "問題が {} 問を超えています"};
// The figure matches kLongestLine in dialogue/screen.hpp, 4 << 20 = 4194304 bytes. It is fixed
// text, so a change of that constant has to be repeated here in both languages.
inline constexpr Message kLineTooLong{"the line is longer than 4 MiB",
                                      "行が 4 MiB より長くなっています"};
// The first value counts the lines left unnamed, the second those already named: 25 refused lines
// with 20 named give "5 more lines refused (the first 20 are named)".
inline constexpr Message kMoreLinesRefused{
    "{} more lines refused (the first {} are named)",
    "ほかにも {} 行が使えません（最初の {} 行だけを示しました）"};
inline constexpr Message kNotInX{"{} does not read as an expression in x",
                                 "{} は x の式として読めません"};
inline constexpr Message kNotInLetters{"{} does not read as an expression in letters",
                                       "{} は文字の式として読めません"};
// Kept apart from kNotInX because the text can be a sound expression, as aa-9 is, that reads once
// other letters are switched on. The page wording names the page's own control in place of
// --letters.
inline constexpr Message kOtherLetters{
    "{} has letters other than x: practice problems in them take --letters",
    "{} には x 以外の文字があります：その問題には --letters が要ります",
    "{} には x 以外の文字があります：「x 以外の文字も使う」を入れてください"};
inline constexpr Message kNotWhole{"{} has a coefficient that is not a whole number",
                                   "{} には整数でない係数があります"};
inline constexpr Message kBeyondTheLetters{
    "{} is beyond what the practice judges in other letters",
    "{} は x 以外の文字の練習では扱えない式です"};
// The usage's 2xx+3x+1 is such a case: it equals (2x+1)(x+1), but its coefficient of x squared is
// 2, which calls for the cross method.
inline constexpr Message kOnlyWithTasukigake{"{} factorises only with --tasukigake",
                                             "{} は --tasukigake を付けたときだけ因数分解できます",
                                             "{} はたすき掛けで因数分解します：「たすき掛けも使う」を入れてください"};
inline constexpr Message kStepsEndWithout{
    "{} factorises, but the steps end without an answer",
    "{} は因数分解できますが、手順は答えを出さずに終わります"};
// Takes the factorised form as a second value. With one value it would print nothing after "as",
// and kStepsEndWithout would drop a second one, so the choice between the two depends on whether
// the form is at hand.
inline constexpr Message kStepsEndWithoutTheFactor{
    "{} factorises as {}, but the steps end without an answer",
    "{} は {} と因数分解できますが、手順は答えを出さずに終わります"};

// What --help prints, and a usage error after its line.
inline constexpr Message kUsage{
    "Usage: plindor [--tasukigake | -t] [--letters | -l]\n"
    "       plindor --practice | -p [--count N] [--seed N] [--kinds LIST]\n"
    "               [--tasukigake | -t] [--letters | -l]\n"
    "       plindor --practice | -p --problems FILE [--tasukigake | -t]\n"
    "               [--letters | -l]\n"
    "       plindor --practice | -p --list (--seed N [--count N] [--kinds LIST] |\n"
    "               --problems FILE) [--tasukigake | -t] [--letters | -l]\n"
    "       plindor --help | --version\n"
    "\n"
    "Plindor is an interactive tutor that factorises quadratic expressions in x and\n"
    "explains every step in Japanese. Type an expression such as xx-5x-6 (x squared\n"
    "is typed as xx) and press Enter; press a key to go on after each step.\n"
    "An empty line ends the program.\n"
    "\n"
    "With --practice, Plindor sets the problems and the learner types each one\n"
    "factorised, as (x+2)(x+3). Each answer is judged; after two tries, or at once on\n"
    "an empty line, the steps are shown. The score comes at the end.\n"
    "\n"
    "  -t, --tasukigake  also try the cross method (tasukigake) when the coefficient\n"
    "                    of x squared is not 1, as in 2xx+3x+1\n"
    "  -l, --letters     also read other letters than x: any letter, two letters and\n"
    "                    a common factor with letters, as in aa-9, xx+5xy+6yy,\n"
    "                    3axx-12a (short switches go together: -tl)\n"
    "  -p, --practice    set problems to factorise, and judge the answers\n"
    "  --count N         how many problems to set, 1 to 100 (default 10)\n"
    "  --seed N          the number of the set, 0 to 999999: the same number sets the\n"
    "                    same problems (without it, a number is drawn and shown)\n"
    "  --kinds LIST      the kinds of problems to set, comma-separated, in any order\n"
    "                    (default all but cubes): common (a number in common), x (x\n"
    "                    in common), difference, square, sum-product, none (does not\n"
    "                    factorise); cross with -t; letter, two-letters,\n"
    "                    letter-factor, factor-alone, substitution, grouping and\n"
    "                    cubes with -l\n"
    "  --problems FILE   set the problems in FILE instead, one expression a line;\n"
    "                    blank lines and lines starting with # are skipped\n"
    "  --list            print the set's problems and their answers, one a line with\n"
    "                    a tab between, and exit: a sheet and its key\n"
    "  --help            print this text\n"
    "  --version         print the version\n",
    "使い方: plindor [--tasukigake | -t] [--letters | -l]\n"
    "        plindor --practice | -p [--count N] [--seed N] [--kinds LIST]\n"
    "                [--tasukigake | -t] [--letters | -l]\n"
    "        plindor --practice | -p --problems FILE [--tasukigake | -t]\n"
    "                [--letters | -l]\n"
    "        plindor --practice | -p --list (--seed N [--count N] [--kinds LIST] |\n"
    "                --problems FILE) [--tasukigake | -t] [--letters | -l]\n"
    "        plindor --help | --version\n"
    "\n"
    "Plindor は x の２次式を因数分解し、その手順を一つずつ日本語で説明します。\n"
    "xx-5x-6 のような式を入力してエンターキーを押します（x の２乗は xx と入力\n"
    "します）。\n"
    "一つ進むごとに止まるので、何かキーを押して進みます。\n"
    "何も入力せずにエンターキーを押すと終わります。\n"
    "\n"
    "--practice では Plindor が問題を出し、因数分解した形を (x+2)(x+3) のように\n"
    "入力します。答えごとに正解かどうかを示します。２回違うか、何も入力せずに\n"
    "エンターキーを押すと解き方を示します。最後に成績を示します。\n"
    "\n"
    "  -t, --tasukigake  x の２乗の係数が１でない式（2xx+3x+1 など）で、\n"
    "                    たすき掛けも試します\n"
    "  -l, --letters     x 以外の文字も読みます：どの文字でも、２種類の文字、\n"
    "                    文字の共通因数（aa-9、xx+5xy+6yy、3axx-12a など）\n"
    "                    （短いオプションはまとめられます：-tl）\n"
    "  -p, --practice    因数分解の問題を出して、答えを判定します\n"
    "  --count N         出す問題の数、1 から 100（ふだんは 10）\n"
    "  --seed N          問題の番号、0 から 999999：同じ番号なら同じ問題になります\n"
    "                    （ないときは番号を選んで示します）\n"
    "  --kinds LIST      出す問題の種類、コンマで区切って順は自由（ふだんは cubes\n"
    "                    のほかすべて）：common（数の共通因数）、x（x の共通因数）、\n"
    "                    difference（２乗の差）、square（完全平方式）、sum-product\n"
    "                    （和と積）、none（因数分解できない式）、\n"
    "                    -t で cross（たすき掛け）、-l で letter、two-letters、\n"
    "                    letter-factor、factor-alone、substitution（置き換え）、\n"
    "                    grouping（組み合わせ）、cubes（３乗の公式）\n"
    "  --problems FILE   FILE の問題を出します。１行に一つの式、空の行と # で\n"
    "                    始まる行は飛ばします\n"
    "  --list            問題とその答えをタブで区切って１行に一つずつ表示して\n"
    "                    終わります（プリントと解答づくりに）\n"
    "  --help            この使い方を表示します\n"
    "  --version         版を表示します\n"};

}  // namespace messages
}  // namespace plindor
