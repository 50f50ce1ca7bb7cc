#include "ui/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "calc/numeric.h"
#include "logic/error_report.h"
#include "logic/frame.h"
#include "ui/error_box.h"
#include "ui/form1.h"
#include "ui/window_title.h"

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
// order. The handling is the first thing the program sets up, before the
// application object is made: a signal that arrives while the window is
// still being built waits in the socket until the event loop takes it.
// (Before main, while the dynamic loader maps and relocates the libraries, a
// signal still ends the process as by default: 15 to 56 ms after the start
// on a shared machine, ui/bench/signal_window_bench.cpp.) The signal
// handler only writes a byte into a socket that the event loop watches; it
// stays installed to the end of the process, writing nowhere once the loop
// has ended.
volatile std::sig_atomic_t endOfSessionWriter = -1;

void OnEndOfSession(int) {
  const int saved = errno;
  const char byte = 0;
  const ssize_t written = ::write(endOfSessionWriter, &byte, 1);
  static_cast<void>(written);
  errno = saved;
}

class EndOfSession {
 public:
  EndOfSession() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_) != 0) return;
    endOfSessionWriter = sockets_[1];
    struct sigaction action {};
    action.sa_handler = OnEndOfSession;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t ending;
    sigemptyset(&ending);
    for (const int number : {SIGTERM, SIGHUP}) {
      sigaction(number, &action, nullptr);
      sigaddset(&ending, number);
    }
    // A launcher may hand the signals on blocked; the session's end must
    // still reach the program.
    sigprocmask(SIG_UNBLOCK, &ending, nullptr);
  }

  // Once the application object exists: the event loop ends when a byte
  // arrives, also one written before.
  void Watch() {
    if (sockets_[0] < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(sockets_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
      char byte = 0;
      while (::read(sockets_[0], &byte, 1) > 0) {
      }
      QCoreApplication::quit();
    });
  }

  // Before the application object goes.
  void Unwatch() { notifier_.reset(); }

  ~EndOfSession() {
    notifier_.reset();
    endOfSessionWriter = -1;
    for (int& socket : sockets_)
      if (socket >= 0) ::close(std::exchange(socket, -1));
  }

  EndOfSession(const EndOfSession&) = delete;
  EndOfSession& operator=(const EndOfSession&) = delete;

 private:
  int sockets_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
};

// Qt ends the process with abort() (exit code 134) when no platform plugin
// can be started, as when there is no display: DISPLAY unset, or naming no
// running X server. While the application object is made, Qt's messages are
// held back; a fatal one becomes one line on standard error, naming the
// display settings and what to do, and the process ends with 1, the code of
// a failure before the event loop. Once the application object stands, the
// messages held back are passed on.
class PlatformFailure {
 public:
  explicit PlatformFailure(const char* program)
      : program_(QFileInfo(QString::fromLocal8Bit(program)).fileName()) {
    instance_ = this;
    previous_ = qInstallMessageHandler(&Handle);
  }

  ~PlatformFailure() {
    qInstallMessageHandler(previous_);
    instance_ = nullptr;
    for (const Held& message : held_) {
      const QMessageLogContext context(nullptr, 0, nullptr, message.category);
      qt_message_output(message.type, context, message.text);
    }
  }

  PlatformFailure(const PlatformFailure&) = delete;
  PlatformFailure& operator=(const PlatformFailure&) = delete;

  // The line for a failure to reach the window system, naming the settings
  // that choose the display (an empty one counts as not set), then Qt's own
  // reasons (its platform plugin's messages and its fatal one), all on one
  // line:
  //   "section-calc: cannot open the window: no display could be opened
  //    (DISPLAY is not set); start it in a desktop session, or set DISPLAY to
  //    a running X server; Qt: could not connect to display; ..."
  static QString NoDisplayLine(const QString& program, const QStringList& reasons = {}) {
    QStringList settings;
    const auto describe = [&settings](const char* name, bool always) {
      if (!qEnvironmentVariableIsEmpty(name))
        settings << QStringLiteral("%1=\"%2\"").arg(QLatin1String(name), Escaped(qEnvironmentVariable(name)));
      else if (always)
        settings << QStringLiteral("%1 is not set").arg(QLatin1String(name));
    };
    describe("DISPLAY", true);
    describe("WAYLAND_DISPLAY", false);
    describe("QT_QPA_PLATFORM", false);
    QString line = program + QStringLiteral(": cannot open the window: no display could be opened (") +
                   settings.join(QStringLiteral(", ")) +
                   QStringLiteral("); start it in a desktop session, or set DISPLAY to a running X server");
    // Qt's fatal message advises reinstalling, which does not help where
    // the display is what is missing: that sentence is left out.
    static const QString kReinstall = QStringLiteral("Reinstalling the application may fix this problem.");
    QStringList said;
    for (const QString& reason : reasons)
      if (const QString one = Escaped(QString(reason).remove(kReinstall).simplified()); !one.isEmpty()) said << one;
    if (!said.isEmpty()) line += QStringLiteral("; Qt: ") + said.join(QStringLiteral("; "));
    return line;
  }

 private:
  struct Held {
    QtMsgType type;
    const char* category;  // Qt's categories are names of static storage
    QString text;
  };

  // A control character written as \xHH, a line or paragraph separator as
  // \u2028, so that a setting or a message cannot break the line.
  static QString Escaped(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
      if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
        escaped += (c.unicode() < 0x100 ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
                   QString::number(c.unicode(), 16).toUpper().rightJustified(c.unicode() < 0x100 ? 2 : 4, u'0');
      else
        escaped += c;
    }
    return escaped;
  }

  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
      // Qt's reasons: what its platform plugins said on the way, and the
      // fatal message itself.
      QStringList reasons;
      for (const Held& message : instance_->held_)
        if (message.category != nullptr && QByteArrayView(message.category).startsWith("qt.qpa"))
          reasons << message.text;
      reasons << text;
      std::cerr << NoDisplayLine(instance_->program_, reasons).toStdString() << std::endl;
      std::_Exit(1);
    }
    instance_->held_.push_back({type, context.category, text});
  }

  static inline PlatformFailure* instance_ = nullptr;
  QString program_;
  QtMessageHandler previous_ = nullptr;
  std::vector<Held> held_;
};

int ReportStartupFailure() {
  const std::string text = logic::CurrentStartupFailureText(
      QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString());
  MessageErrorBox box;
  box.Show(std::string(logic::kStartupFailureCaption), logic::ErrorText::Plain(text),
           logic::ErrorBox::Buttons::Ok, logic::ErrorBox::Icon::Stop);
  return 1;
}

}  // namespace

QString ApplicationTitle(QStringView executablePath) {
  return QString::fromStdString(logic::ApplicationTitle(
      executablePath.toString().toStdString(), logic::PathSeparators(), [](std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdString();
      }));
}

int RunApplication(int& argc, char** argv, const StartedHook& started) {
  // `--help` and `--version` print their text and end, before anything of
  // the window starts (no display is needed).
  if (const std::optional<std::string> text =
          logic::WindowCommandLineText(std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc))) {
    std::cout << *text << std::flush;
    if (std::cout) return 0;
    std::cerr << "section-calc: the output cannot be written\n";
    return 1;
  }
  // Before anything slow: the end of the session is handled from here on.
  EndOfSession endOfSession;
  // The arithmetic is put in the state the formulas are written for.
  calc::PutNumericRulesInForce();
  std::optional<CalcApplication> application;
  try {
    const PlatformFailure platformFailure(argc > 0 ? argv[0] : "section-calc");
    application.emplace(argc, argv);
  } catch (...) {
    // There is no window system to show a box on yet.
    std::cerr << logic::kStartupFailureCaption << ": "
              << logic::CurrentStartupFailureText(
                     QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString())
              << '\n';
    return 1;
  }

  int code = 1;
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
    endOfSession.Watch();

    TForm1 form(title);
    SetWindowClass(form, title);
    form.show();
    // The platform's plugins, loaded on the way, run code of their own; the
    // rules are put back in force before the first event.
    calc::PutNumericRulesInForce();
    if (started) started(form);
    code = QApplication::exec();
  } catch (...) {
    code = ReportStartupFailure();
  }
  endOfSession.Unwatch();
  return code;
}

}  // namespace ui
