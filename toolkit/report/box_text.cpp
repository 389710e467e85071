#include "toolkit/report/box_text.h"

#include <QClipboard>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "base/screen_placement.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QChar kFirstStrongIsolate = u'\u2068';
constexpr QChar kPopDirectionalIsolate = u'\u2069';
constexpr QChar kBreakOpportunity = u'\u200B';
constexpr QChar kLeftToRightMark = u'\u200E';
// Stands out even in a run of digits.
const QString kLeftOut = u" [\u2026] "_s;

// Longer than the words of any sentence, which still wrap whole.
constexpr qsizetype kLongestUnbrokenRun = 20;

bool CanReorderText(char32_t character) {
  switch (QChar::direction(character)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
      return true;
    default:
      return false;
  }
}

// `line` as an isolate that nothing inside it can end early or leave open:
// an isolate of its own for each of its unmatched closing marks, and a close
// for each of its unclosed openings.
QString Isolated(QStringView line) {
  qsizetype open = 0;
  qsizetype closed_early = 0;
  for (const char32_t character : line.toUcs4()) {
    const QChar::Direction direction = QChar::direction(character);
    if (direction == QChar::DirLRI || direction == QChar::DirRLI || direction == QChar::DirFSI) {
      ++open;
    } else if (direction == QChar::DirPDI) {
      open > 0 ? --open : ++closed_early;
    }
  }
  return QString(closed_early + 1, kFirstStrongIsolate) + line.toString() +
         QString(open + 1, kPopDirectionalIsolate);
}

// Where a box's text breaks into paragraphs, as Unicode's paragraph
// separators do (line feed, carriage return, U+2029 among them): an isolate
// holds within one, and each takes a direction of its own.
bool EndsParagraph(QChar character) { return character.direction() == QChar::DirB; }

// Qt takes a paragraph's direction from its first strong character, even
// where that lies inside an isolate: a left-to-right mark leads each one.
QString EachParagraphLeftToRight(const QString& text) {
  QString marked = kLeftToRightMark;
  for (const QChar character : text) {
    marked += character;
    if (EndsParagraph(character)) marked += kLeftToRightMark;
  }
  return marked;
}

QString EachParagraphIsolated(QStringView text) {
  QString isolated;
  qsizetype start = 0;
  for (qsizetype end = 0; end <= text.size(); ++end) {
    if (end < text.size() && !EndsParagraph(text[end])) continue;
    isolated += Isolated(text.sliced(start, end - start));
    if (end < text.size()) isolated += text[end];
    start = end + 1;
  }
  return isolated;
}

QString WithQuotedPartIsolated(const QString& text) {
  const qsizetype first = text.indexOf(u'"');
  const qsizetype last = text.lastIndexOf(u'"');
  if (first < 0 || last <= first) return text;
  const QStringView quoted = QStringView(text).sliced(first + 1, last - first - 1);
  const QList<uint> characters = quoted.toUcs4();
  if (std::none_of(characters.begin(), characters.end(), CanReorderText)) return text;
  return EachParagraphLeftToRight(text.first(first + 1) + EachParagraphIsolated(quoted) +
                                  text.sliced(last));
}

QString WithBreakOpportunities(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  QList<QStringView> run;
  const auto end_run = [&] {
    const bool too_long = run.size() > kLongestUnbrokenRun;
    for (qsizetype i = 0; i < run.size(); ++i) {
      if (too_long && i > 0) shown += kBreakOpportunity;
      shown += run[i];
    }
    run.clear();
  };
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype start = 0, end = graphemes.toNextBoundary(); end > start;
       start = end, end = graphemes.toNextBoundary()) {
    const QStringView grapheme = QStringView(text).sliced(start, end - start);
    if (grapheme.front().isSpace()) {
      end_run();
      shown += grapheme;
    } else {
      run += grapheme;
    }
  }
  end_run();
  return shown;
}

qsizetype GraphemeCount(const QString& text) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  qsizetype count = 0;
  while (graphemes.toNextBoundary() >= 0) ++count;
  return count;
}

// `text` with only its first and last `kept` characters (as a reader counts
// them), and a bracketed ellipsis between them.
QString WithoutMiddle(const QString& text, qsizetype kept) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  qsizetype head = 0;
  for (qsizetype i = 0; i < kept && head >= 0; ++i) head = graphemes.toNextBoundary();
  graphemes.toEnd();
  qsizetype tail = text.size();
  for (qsizetype i = 0; i < kept && tail >= 0; ++i) tail = graphemes.toPreviousBoundary();
  if (head < 0 || tail < 0 || head >= tail) return text;
  return text.first(head) + kLeftOut + text.sliced(tail);
}

// Keeps a box's text no taller than its screen, places a box of a window over
// it, and answers Ctrl+C with the whole text. The box sizes itself only once
// it is shown, so the text is measured and the box placed then, as the box
// lays it out.
class ScreenFit : public QObject {
 public:
  ScreenFit(QMessageBox& box, const QString& text) : QObject(&box), box_(box), text_(text) {
    box.installEventFilter(this);
  }

 protected:
  // Ctrl+C reaches the box when nothing in it took the key, such as a
  // selection in its text.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      Fit();
      PlaceOverItsWindow();
      GiveScreenReadersTheWholeText();
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
      QGuiApplication::clipboard()->setText(text_);
      return true;
    }
    return false;
  }

 private:
  // Shows the whole text if it fits, else as much of both its ends as does.
  // A pasted megabyte is first cut to what could fill the screen, so that no
  // layout is ever of more than a screenful.
  void Fit() {
    const QString text = WithoutMiddle(text_, MostCharactersOnScreen());
    SetText(text);
    if (FitsOnScreen()) return;
    // Binary search for the most characters kept at each end: `fits` is
    // known to fit and `too_many` not, the whole text being too many.
    qsizetype fits = 0;
    qsizetype too_many = GraphemeCount(text);
    while (too_many - fits > 1) {
      const qsizetype kept = fits + (too_many - fits) / 2;
      SetText(WithoutMiddle(text, kept));
      (FitsOnScreen() ? fits : too_many) = kept;
    }
    SetText(WithoutMiddle(text, fits));
  }

  void SetText(const QString& text) { box_.setText(ShownText(text)); }

  // Its frame centred over its window's and wholly on the window's screen,
  // once its size is known. Qt would offset it by a guess at a frame that,
  // without a window manager, is not there. A box of no window is left where
  // Qt puts it.
  void PlaceOverItsWindow() {
    const QWidget* window = box_.parentWidget();
    if (!window) return;
    const QMargins unknown = FrameNotYetKnown(*window->window());
    QRect placed = box_.frameGeometry().marginsAdded(unknown);
    placed.moveCenter(window->window()->frameGeometry().center());
    placed = PlacedOnScreen(placed, ScreenArea());
    box_.move(placed.topLeft() + QPoint(unknown.left(), unknown.top()));
  }

  // The frame a window manager puts around the box, where the program does
  // not know it yet, as is usual when the box is first shown: Qt then moves
  // the box itself, not its frame, and the frame falls around it. The frame
  // of the box's window stands in, since a window manager frames a window's
  // dialogs alike. None where the box's own frame is known.
  QMargins FrameNotYetKnown(const QWidget& window) const {
    if (box_.frameGeometry() != box_.geometry()) return {};
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
  }

  // A screen reader reads the label that shows the box's text.
  void GiveScreenReadersTheWholeText() {
    for (QLabel* label : box_.findChildren<QLabel*>()) {
      if (label->text() == box_.text()) label->setAccessibleName(text_);
    }
  }

  // Whether the box, as it sized itself to its text, fits on its screen.
  bool FitsOnScreen() const { return box_.height() <= HeightAvailable(); }

  // The frame is not known before the box is first shown, so a title bar's
  // height stands in for it.
  int HeightAvailable() const {
    const int frame = std::max(box_.frameGeometry().height() - box_.height(),
                               box_.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return ScreenArea().height() - frame;
  }

  // Qt centres a box on its window's screen, and a box of no window on the
  // screen the pointer is on.
  QRect ScreenArea() const {
    const QWidget* window = box_.parentWidget();
    const QScreen* screen =
        window ? window->window()->screen() : QGuiApplication::screenAt(QCursor::pos());
    return (screen ? screen : box_.screen())->availableGeometry();
  }

  // Characters of the narrowest kind in every line the screen holds, at each end.
  qsizetype MostCharactersOnScreen() const {
    const QFontMetrics metrics = box_.fontMetrics();
    const QSize screen = ScreenArea().size();
    const int per_line = screen.width() / std::max(1, metrics.horizontalAdvance(u'.'));
    return qsizetype{per_line} * (screen.height() / metrics.lineSpacing()) / 2 + 1;
  }

  QMessageBox& box_;
  const QString text_;
};

}  // namespace

QString ShownText(const QString& text) {
  return WithBreakOpportunities(WithQuotedPartIsolated(text));
}

void FitToScreen(QMessageBox& box, const QString& text) { new ScreenFit(box, text); }
