// The application frame: the title rule with Qt's lower-casing (the rule
// and the text of a failure before the event loop are tested in logic/),
// and the exit code of the program after each way of closing
// (a child process, ui_frame_child, runs the frame for each).

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "ui/application.h"

namespace ui::test {

class FrameTest : public QObject {
  Q_OBJECT

 private slots:
  void applicationTitle_data();
  void applicationTitle();
  void exitCode_data();
  void exitCode();
  void signalRightAfterExec_data();
  void signalRightAfterExec();
  void noDisplay_data();
  void noDisplay();
  void emptyTitle();
};

void FrameTest::applicationTitle_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("title");

  QTest::newRow("cut at the first dot, lower case") << "/x/SECTION.Main" << "Section";
  QTest::newRow("with an extension") << "/Tools/SECTION.Main.EXE" << "Section";
  QTest::newRow("a dot in a directory") << "/My.Apps/calc" << "calc";
  QTest::newRow("first letter not raised") << "/My.Apps/calc.exe" << "calc";
  QTest::newRow("the installed program") << "/usr/bin/section-calc" << "section-calc";
  QTest::newRow("mixed case") << "/opt/SectionCalc" << "Sectioncalc";
  QTest::newRow("no directory") << "CALC" << "Calc";
  QTest::newRow("backslash is a character") << "/x/A\\B.exe" << "A\\b";
  QTest::newRow("starts with a dot") << "/x/.Hidden" << "";
  QTest::newRow("a hidden file") << "/usr/local/bin/.hidden" << "";
  QTest::newRow("ends with a slash") << "/x/" << "";
  QTest::newRow("accented capitals") << "/x/ÉTUDE.bin" << "Étude";
  QTest::newRow("Chinese") << "/x/截面计算.exe" << "截面计算";
  QTest::newRow("first character beyond 16 bits") << "/x/\U0001D400BC" << "\U0001D400bc";
}

void FrameTest::applicationTitle() {
  QFETCH(QString, path);
  QFETCH(QString, title);
  QCOMPARE(ApplicationTitle(path), title);
}

void FrameTest::exitCode_data() {
  QTest::addColumn<QString>("way");
  QTest::addColumn<int>("signal");  // sent once the child says "ready"
  QTest::addColumn<int>("code");
  QTest::addColumn<QStringList>("boxes");

  const QStringList none;
  QTest::newRow("Exit clicked") << "exit-click" << 0 << 0 << none;
  QTest::newRow("Exit by Space") << "exit-space" << 0 << 0 << none;
  QTest::newRow("Exit by Enter") << "exit-enter" << 0 << 0 << none;
  QTest::newRow("close box, Alt+F4, window menu") << "close-request" << 0 << 0 << none;
  QTest::newRow("session manager ends the session") << "quit" << 0 << 0 << none;
  QTest::newRow("log-out: SIGTERM") << "wait" << SIGTERM << 0 << none;
  QTest::newRow("hang-up: SIGHUP") << "wait" << SIGHUP << 0 << none;
  QTest::newRow("SIGTERM while the window is being built") << "term-while-starting" << 0 << 0 << none;
  QTest::newRow("SIGHUP while the window is being built") << "hup-while-starting" << 0 << 0 << none;
  QTest::newRow("Exit after an error box")
      << "error-then-exit" << 0 << 0
      << QStringList{"box: ui_frame_child | '' is not a valid floating point value."};
  QTest::newRow("SIGTERM with an error box open")
      << "error-then-wait" << SIGTERM << 0
      << QStringList{"box: ui_frame_child | '' is not a valid floating point value."};
  QTest::newRow("out of memory in a handler, then Exit")
      << "bad-alloc-in-handler" << 0 << 0 << QStringList{"box: ui_frame_child | std::bad_alloc."};
  QTest::newRow("failure before the event loop")
      << "fail-before-loop" << 0 << 1
      << QStringList{"box: Application Error | Exception std::runtime_error in module "
                     "ui_frame_child.\\nResource TFORM1 not found."};
  QTest::newRow("out of memory before the event loop")
      << "bad-alloc-before-loop" << 0 << 1
      << QStringList{"box: Application Error | Exception std::bad_alloc in module "
                     "ui_frame_child.\\nstd::bad_alloc."};
}

void FrameTest::exitCode() {
  QFETCH(QString, way);
  QFETCH(int, signal);
  QFETCH(int, code);
  QFETCH(QStringList, boxes);

  QProcess child;
  child.setProcessChannelMode(QProcess::SeparateChannels);
  child.start(QStringLiteral(UI_FRAME_CHILD), {way});
  QVERIFY2(child.waitForStarted(30000), qPrintable(child.errorString()));
  QByteArray output;
  if (signal != 0) {
    // Generous waits: a loaded two-core machine starts Qt slowly.
    while (!output.contains("ready\n") && child.state() == QProcess::Running)
      if (child.waitForReadyRead(30000)) output += child.readAllStandardOutput();
    QVERIFY2(output.contains("ready\n"), output.constData());
    QCOMPARE(::kill(static_cast<pid_t>(child.processId()), signal), 0);
  }
  QVERIFY2(child.waitForFinished(60000), "the program did not end");
  output += child.readAllStandardOutput();

  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), code);
  QStringList seen;
  for (const QByteArray& line : output.split('\n'))
    if (line.startsWith("box: ")) seen << QString::fromUtf8(line);
  QCOMPARE(seen, boxes);
}

// A signal sent at once after the program starts, before it has set up
// anything. The child starts with SIGTERM and SIGHUP blocked, as a launcher
// may hand them on, so the signal waits until the program takes it: ending
// with 0 shows that the program takes it, whenever it comes.
void FrameTest::signalRightAfterExec_data() {
  QTest::addColumn<int>("signal");
  QTest::newRow("SIGTERM") << SIGTERM;
  QTest::newRow("SIGHUP") << SIGHUP;
}

void FrameTest::signalRightAfterExec() {
  QFETCH(int, signal);
  for (int attempt = 0; attempt < 5; ++attempt) {
    QProcess child;
    child.setChildProcessModifier([] {
      sigset_t ending;
      sigemptyset(&ending);
      sigaddset(&ending, SIGTERM);
      sigaddset(&ending, SIGHUP);
      sigprocmask(SIG_BLOCK, &ending, nullptr);
    });
    child.start(QStringLiteral(UI_FRAME_CHILD), {QStringLiteral("wait")});
    QVERIFY2(child.waitForStarted(30000), qPrintable(child.errorString()));
    QCOMPARE(::kill(static_cast<pid_t>(child.processId()), signal), 0);
    if (!child.waitForFinished(60000)) {
      child.kill();
      child.waitForFinished();
      QFAIL(qPrintable(QStringLiteral("attempt %1: the program did not end").arg(attempt)));
    }
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
  }
}

// No display to open the window on: one line on standard error, naming the
// display settings and what to do, and exit code 1, where Qt would abort.
void FrameTest::noDisplay_data() {
  QTest::addColumn<QString>("platform");
  QTest::addColumn<QString>("display");  // "-": not set
  QTest::addColumn<QString>("settings");
  QTest::addColumn<QString>("reason");  // a part of what Qt said, after the line

  QTest::newRow("X11, DISPLAY not set") << "xcb" << "-"
                                        << "DISPLAY is not set, QT_QPA_PLATFORM=\"xcb\""
                                        << "could not connect to display";
  // No X server listens on display 65533.
  QTest::newRow("X11, no server at DISPLAY") << "xcb" << ":65533"
                                             << "DISPLAY=\":65533\", QT_QPA_PLATFORM=\"xcb\""
                                             << "could not connect to display :65533";
  QTest::newRow("a platform that is not installed")
      << "no-such-platform" << "-" << "DISPLAY is not set, QT_QPA_PLATFORM=\"no-such-platform\""
      << "Could not find the Qt platform plugin \"no-such-platform\"";
  // A setting with a line end in it stays on the one line.
  QTest::newRow("a line end in DISPLAY") << "xcb" << ":65533\nx"
                                         << "DISPLAY=\":65533\\x0Ax\", QT_QPA_PLATFORM=\"xcb\""
                                         << "could not connect to display";
}

void FrameTest::noDisplay() {
  QFETCH(QString, platform);
  QFETCH(QString, display);
  QFETCH(QString, settings);
  QFETCH(QString, reason);

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  if (display == "-")
    environment.remove(QStringLiteral("DISPLAY"));
  else
    environment.insert(QStringLiteral("DISPLAY"), display);
  QProcess child;
  child.setProcessEnvironment(environment);
  child.start(QStringLiteral(UI_FRAME_CHILD), {QStringLiteral("exit-click")});
  QVERIFY2(child.waitForStarted(30000), qPrintable(child.errorString()));
  QVERIFY2(child.waitForFinished(60000), "the program did not end");

  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), 1);
  // One line: the program's words, then Qt's own reason.
  const QString message = QString::fromUtf8(child.readAllStandardError());
  const QString line = "ui_frame_child: cannot open the window: no display could be opened (" + settings +
                       "); start it in a desktop session, or set DISPLAY to a running X server; Qt: ";
  QVERIFY2(message.startsWith(line), qPrintable(message));
  QVERIFY2(message.indexOf(reason, line.size()) >= 0, qPrintable(message));
  QVERIFY2(!message.contains(QStringLiteral("Reinstalling")), qPrintable(message));
  QVERIFY2(message.endsWith(u'\n') && message.count(u'\n') == 1, qPrintable(message));
  QCOMPARE(child.readAllStandardOutput(), QByteArray());
}

// An executable named ".hidden" has an empty title: its error boxes have an
// empty caption, also in what Ctrl+C copies (the title bar under X11 is the
// end-to-end test's, xvfb_test.sh).
void FrameTest::emptyTitle() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString hidden = folder.filePath(QStringLiteral(".hidden"));
  QVERIFY(QFile::copy(QStringLiteral(UI_FRAME_CHILD), hidden));
  QProcess child;
  child.start(hidden, {QStringLiteral("error-then-exit")});
  QVERIFY2(child.waitForStarted(30000), qPrintable(child.errorString()));
  QVERIFY2(child.waitForFinished(60000), "the program did not end");
  QCOMPARE(child.exitCode(), 0);
  QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()),
           QStringLiteral("box:  | '' is not a valid floating point value.\n"));
}

}  // namespace ui::test

QTEST_GUILESS_MAIN(ui::test::FrameTest)
#include "frame_test.moc"
