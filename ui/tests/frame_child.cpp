// A child process for the frame tests: runs the program's application frame
// and, once the window is shown, does what its one argument names. What it
// sees of a box goes to standard output as "box: <caption> | <text>", the
// text as the program gave it, line breaks written as "\n"; "ready" tells
// the parent to send its signal. The ways "term-while-starting" and
// "hup-while-starting" send the signal to the child itself while the
// application object is being made, long before the window stands.

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QVariant>
#include <QWindow>
#include <csignal>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>

#include "ui/application.h"
#include "ui/form1.h"

namespace {

void Say(const QString& line) { std::cout << line.toStdString() << std::endl; }

// Polls for the next modal box; reports it, and closes it with Enter unless
// told to leave it open.
void WhenBoxOpens(bool close) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, close] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    const QVariant message = box->property("message");
    const QString text = message.isValid() ? message.toString() : box->text();
    Say("box: " + box->windowTitle() + " | " + QString(text).replace("\n", "\\n"));
    if (close) {
      QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box, Qt::Key_Return);
    } else {
      Say("ready");
    }
  });
  timer->start();
}

// An object whose handler runs out of memory on any event posted to it.
class Thrower final : public QObject {
 public:
  using QObject::QObject;
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw std::bad_alloc();
    return QObject::event(event);
  }
};

template <class Control>
Control* Find(ui::TForm1& form, const char* name) {
  return form.findChild<Control*>(QString::fromLatin1(name));
}

std::string way;

// Runs inside the constructor of the application object.
void SignalWhileStarting() {
  if (way == "term-while-starting") ::raise(SIGTERM);
  if (way == "hup-while-starting") ::raise(SIGHUP);
}
Q_COREAPP_STARTUP_FUNCTION(SignalWhileStarting)

void Act(ui::TForm1& form) {
  QPushButton* exit = Find<QPushButton>(form, "Button2");
  if (way == "term-while-starting" || way == "hup-while-starting") {
    // The signal ends the event loop as soon as it runs.
  } else if (way == "exit-click") {
    QTimer::singleShot(0, exit, &QPushButton::click);
  } else if (way == "exit-space" || way == "exit-enter") {
    QTimer::singleShot(0, exit, [exit] {
      exit->setFocus(Qt::TabFocusReason);
      QTest::keyClick(exit, way == "exit-space" ? Qt::Key_Space : Qt::Key_Return);
    });
  } else if (way == "close-request") {
    // What the window system delivers for the close box, Alt+F4, the
    // window menu's Close and a window list's Close.
    QTimer::singleShot(0, &form, [&form] {
      QCloseEvent close;
      QCoreApplication::sendEvent(form.windowHandle(), &close);
    });
  } else if (way == "quit") {
    // What the session manager's end of the session delivers.
    QTimer::singleShot(0, [] { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); });
  } else if (way == "wait") {
    QTimer::singleShot(0, [] { Say("ready"); });
  } else if (way == "error-then-exit" || way == "error-then-wait") {
    // A Run of an empty rectangular section fails; then Exit.
    QTimer::singleShot(0, &form, [&form, exit] {
      Find<QRadioButton>(form, "rbtx")->click();
      WhenBoxOpens(way == "error-then-exit");
      Find<QPushButton>(form, "Button1")->click();
      if (way == "error-then-exit") exit->click();
    });
  } else if (way == "bad-alloc-in-handler") {
    // A failure in a handler that is not one of the window's own: the
    // application's event guard reports it, and the program goes on.
    auto* thrower = new Thrower(&form);
    QTimer::singleShot(0, &form, [thrower, exit] {
      WhenBoxOpens(true);
      QEvent event(QEvent::User);
      QCoreApplication::sendEvent(thrower, &event);
      exit->click();
    });
  } else if (way == "fail-before-loop") {
    WhenBoxOpens(true);
    throw std::runtime_error("Resource TFORM1 not found");
  } else if (way == "bad-alloc-before-loop") {
    WhenBoxOpens(true);
    throw std::bad_alloc();
  } else {
    throw std::invalid_argument("no such way: " + way);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  way = argc > 1 ? argv[1] : "";
  return ui::RunApplication(argc, argv, [](ui::TForm1& form) { Act(form); });
}
