#include "ui/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>
#include <cxxabi.h>
#include <iostream>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <typeinfo>
#include <unistd.h>

#include "calc/numeric.h"
#include "logic/error_report.h"
#include "ui/error_box.h"
#include "ui/form1.h"

namespace ui {

namespace {

// The desktop entry that the window belongs to (packaging/); a window list
// finds the entry's name and icon by it, or by WM_CLASS (StartupWMClass).
constexpr auto kDesktopFileName = "org.sectioncalc.SectionCalc";

// The application object. Every event reaches its receiver inside an event
// guard, the same as the window's own handlers: whatever escapes a handler is
// reported in the error box, and the event loop goes on.
class CalcApplication final : public QApplication {
 public:
  CalcApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  void GuardEvents(const QString& applicationTitle) {
    guard_.emplace(box_, applicationTitle.toStdString());
  }

  bool notify(QObject* receiver, QEvent* event) override {
    if (!guard_) return QApplication::notify(receiver, event);
    // One pointer captured, so that the handler fits in std::function
    // without a heap allocation.
    struct Delivery {
      CalcApplication* application;
      QObject* receiver;
      QEvent* event;
      bool handled;
    } delivery{this, receiver, event, false};
    guard_->Run([d = &delivery] {
      d->handled = d->application->QApplication::notify(d->receiver, d->event);
    });
    return delivery.handled;
  }

 private:
  MessageErrorBox box_;
  std::optional<logic::EventGuard> guard_;
};

// The end of the user's session. A desktop that logs out sends SIGTERM, a
// terminal that hangs up SIGHUP; either ends the event loop as a close of
// the window does, so the process ends with 0 and the window is destroyed in
// order. The signal handler only writes a byte into a socket that the event
// loop watches.
int endOfSessionWriter = -1;

void OnEndOfSession(int) {
  const char byte = 0;
  const ssize_t written = ::write(endOfSessionWriter, &byte, 1);
  static_cast<void>(written);
}

class EndOfSession {
 public:
  EndOfSession() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(sockets_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
      char byte = 0;
      while (::read(sockets_[0], &byte, 1) > 0) {
      }
      QCoreApplication::quit();
    });
    endOfSessionWriter = sockets_[1];
    struct sigaction action {};
    action.sa_handler = OnEndOfSession;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
  }

  ~EndOfSession() {
    if (notifier_ == nullptr) return;
    for (const int number : {SIGTERM, SIGHUP}) std::signal(number, SIG_DFL);
    endOfSessionWriter = -1;
    notifier_.reset();
    ::close(sockets_[0]);
    ::close(sockets_[1]);
  }

  EndOfSession(const EndOfSession&) = delete;
  EndOfSession& operator=(const EndOfSession&) = delete;

 private:
  int sockets_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
};

int ReportStartupFailure() {
  const QString text = StartupFailureText(
      CurrentExceptionClassName(), QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
      CurrentExceptionMessage());
  MessageErrorBox box;
  box.Show("Application Error", text.toStdString(), logic::ErrorBox::Buttons::Ok,
           logic::ErrorBox::Icon::Stop);
  return 1;
}

}  // namespace

QString ApplicationTitle(QStringView executablePath) {
  QStringView name = executablePath.sliced(executablePath.lastIndexOf(u'/') + 1);
  if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) name = name.first(dot);
  if (name.isEmpty()) return {};
  // The first character is one code point, which may take two UTF-16 units.
  const qsizetype first = name.size() > 1 && name[0].isHighSurrogate() && name[1].isLowSurrogate() ? 2 : 1;
  return name.first(first).toString() + name.sliced(first).toString().toLower();
}

QString StartupFailureText(const QString& className, const QString& moduleName,
                           const QString& message) {
  QString text = QStringLiteral("Exception %1 in module %2.\n%3").arg(className, moduleName, message);
  if (!text.endsWith(u'.')) text += u'.';
  return text;
}

QString CurrentExceptionClassName() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (type == nullptr) return QStringLiteral("unknown");
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
  return QString::fromUtf8(status == 0 && name != nullptr ? name.get() : type->name());
}

QString CurrentExceptionMessage() {
  try {
    throw;
  } catch (const std::exception& failure) {
    return QString::fromUtf8(failure.what());
  } catch (...) {
    return {};
  }
}

int RunApplication(int& argc, char** argv, const StartedHook& started) {
  // Before anything else, the arithmetic is put in the state the formulas
  // are written for.
  calc::PutNumericRulesInForce();
  std::optional<CalcApplication> application;
  try {
    application.emplace(argc, argv);
  } catch (...) {
    // There is no window system to show a box on yet.
    std::cerr << "Application Error: "
              << StartupFailureText(CurrentExceptionClassName(),
                                    QFileInfo(QString::fromLocal8Bit(argv[0])).fileName(),
                                    CurrentExceptionMessage())
                     .toStdString()
              << '\n';
    return 1;
  }

  try {
    const QString title = ApplicationTitle(QCoreApplication::applicationFilePath());
    application->GuardEvents(title);
    // The application name is the class half of WM_CLASS, by which a
    // window list names the program. A display name would be appended to
    // every window's caption, so none is set.
    QCoreApplication::setApplicationName(title);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/section-calc-app-32.png")));
    QApplication::setFont(TForm1::WindowFont());
    const EndOfSession endOfSession;

    TForm1 form(title);
    form.show();
    // The platform's plugins, loaded on the way, run code of their own; the
    // rules are put back in force before the first event.
    calc::PutNumericRulesInForce();
    if (started) started(form);
    return QApplication::exec();
  } catch (...) {
    return ReportStartupFailure();
  }
}

}  // namespace ui
