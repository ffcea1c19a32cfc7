// Where the keyboard focus ends after a window-modal confirmation closes:
// where it would have gone without the question (the neighbour of the item
// that left, or the control that asked when the item stays), whatever the
// order in which the dialog closes, the window is activated again (as a
// window manager does, with the focus-in it brings) and the item leaves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include "design/components/GhostPillButton.h"
#include "design/keyboard/KeyboardFocus.h"
#include "testkit/support/FocusCounter.h"

namespace tidewell::design {
namespace {

void settle() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

// A page that keeps the focus near a control that goes, as a screen's
// page host does.
class Page : public QWidget {
 public:
  Page() { KeyboardFocus::keepFocusNear(this); }

 protected:
  bool focusNextPrevChild(bool next) override {
    return KeyboardFocus::handsOverFocus(this) || QWidget::focusNextPrevChild(next);
  }
};

QAbstractButton* pill(const QString& title) { return new GhostPillButton({title, std::nullopt}); }

// A window made as the program's is: a control first (the sidebar's
// logo), then a page of cards, each with "Reveal" and "Trash". The middle
// card was made last (a list filled in later), so Qt's own choice when
// the focus is lost, the control made after it round to the window's
// start, is the logo, never the neighbour.
struct CardWindow {
  QWidget window;
  QAbstractButton* logo = pill(QStringLiteral("Logo"));
  Page* page = new Page;
  QList<QWidget*> cards;  // top to bottom

  CardWindow() {
    auto* column = new QVBoxLayout(&window);
    column->addWidget(logo);
    column->addWidget(page);
    auto* list = new QVBoxLayout(page);
    for (const int made : {0, 2, 1}) {
      auto* card = new QWidget(page);
      card->setObjectName(QStringLiteral("card%1").arg(made));
      auto* row = new QHBoxLayout(card);
      row->addWidget(pill(QStringLiteral("Reveal")));
      row->addWidget(pill(QStringLiteral("Trash")));
      list->insertWidget(made == 1 ? 1 : -1, card);
    }
    for (int i = 0; i < 3; ++i) cards.append(page->findChild<QWidget*>(QStringLiteral("card%1").arg(i)));
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    settle();
  }
  static QAbstractButton* button(QWidget* card, int index) {
    return card->findChildren<QAbstractButton*>().value(index);
  }
  // Takes card out as the screens' lists retire one: hidden, out of the
  // tree, deleted later.
  static void retire(QWidget* card) {
    card->hide();
    card->setParent(nullptr);
    card->deleteLater();
  }
};

// A question over the window, answered from the keyboard.
struct Question {
  QPointer<QDialog> dialog;
  QAbstractButton* confirm = pill(QStringLiteral("Move to Trash"));
  explicit Question(QWidget* window) : dialog(new QDialog(window)) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    auto* row = new QHBoxLayout(dialog);
    row->addWidget(confirm);
    QObject::connect(confirm, &QAbstractButton::clicked, dialog, &QDialog::accept);
    dialog->open();
    settle();
  }
  void answer() {
    confirm->setFocus(Qt::TabFocusReason);
    QTest::keyClick(confirm, Qt::Key_Space);
  }
};

TEST(KeyboardFocusAfterADialog, TheFocusEndsOnTheNeighbourOfTheItemThatLeftElseOnTheOpener) {
  // C: the question is answered and closes; A: the window is active again
  // (a window manager's re-activation, the focus-in with it); R: the
  // card leaves the list.
  struct Case {
    const char* order;
    bool settles;  // whether the queued work runs between the steps
  };
  const Case cases[] = {
      {"CAR", false}, {"CRA", false}, {"RCA", false}, {"RAC", false}, {"ACR", false}, {"ARC", false},
      {"CAR", true},  {"CRA", true},  {"RCA", true},  {"RAC", true},  {"ACR", true},  {"ARC", true},
      {"CA", false},  {"AC", false},  {"CA", true},   {"AC", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.order << (c.settles ? ", events run between" : ", in one go"));
    CardWindow w;
    QWidget* leaving = w.cards[1];
    QAbstractButton* opener = CardWindow::button(leaving, 1);
    opener->setFocus(Qt::TabFocusReason);
    QTest::keyClick(opener, Qt::Key_Shift);  // the keyboard in use
    Question question(&w.window);
    ASSERT_TRUE(question.dialog->isVisible());
    const bool leaves = QByteArray(c.order).contains('R');
    testing::FocusCounter logo(w.logo);
    for (const char step : QByteArray(c.order)) {
      if (step == 'C') question.answer();
      if (step == 'A') QApplication::setActiveWindow(&w.window);
      if (step == 'R') CardWindow::retire(leaving);
      if (c.settles) settle();
    }
    settle();
    ASSERT_FALSE(question.dialog);
    QWidget* expected = leaves ? CardWindow::button(w.cards[2], 0) : opener;
    const auto name = [](QWidget* widget) -> std::string {
      if (!widget) return "nothing";
      const QString card = widget->parentWidget() ? widget->parentWidget()->objectName() : QString();
      return (card + QLatin1Char(' ') + static_cast<QAbstractButton*>(widget)->text()).toStdString();
    };
    EXPECT_EQ(name(QApplication::focusWidget()), name(expected));
    // Not even for a moment at the window's start, where a reader would
    // say it.
    EXPECT_EQ(logo.count(), 0);
    // And the ring is on it: the question was answered from the keyboard.
    EXPECT_EQ(name(KeyboardFocus::ringedControl()), name(expected));
  }
}

}  // namespace
}  // namespace tidewell::design
