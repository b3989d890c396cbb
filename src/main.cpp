// Program entry: the splash screen, then the main window; or, with --dump or
// --render, one page or drawing written out without any window.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/DataLocation.h"
#include "app/MainWindow.h"
#include "app/StartupData.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxService.h"
#include "ui/ProgramIcon.h"
#include "ui/SplashScreen.h"

namespace {
// Qt's note that XDG_RUNTIME_DIR is unset (as for root in a container) says
// nothing about the program; keep it out of the output of scripts.
QtMessageHandler g_defaultHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  g_defaultHandler(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
  using namespace halvora;
  g_defaultHandler = qInstallMessageHandler(QuietHandler);
  QCoreApplication::setApplicationName(QStringLiteral("Halvora"));
  QCoreApplication::setApplicationVersion(QStringLiteral("4"));
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  QTextStream out(stdout), err(stderr);
  CommandLine command;
  if (const int status = ParseCommandLine(arguments, command, out, err); status >= 0) return status;
  if (command.Headless() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");  // no display is needed

  QApplication app(argc, argv);
  InstallFontSubstitutes();
  const QString programDir = QApplication::applicationDirPath();
  command.dataDir = LocateData(command.dataDir, qEnvironmentVariable("HALVORA_DATA_DIR"), programDir).dataDir;
  if (command.Headless()) return RunHeadless(command, out, err);
  QGuiApplication::setDesktopFileName(QLatin1String(kApplicationId));
  QApplication::setWindowIcon(ProgramIcon());

  auto* splash = new SplashScreen;
  splash->ShowNow();

  // A run that ends by itself has no one to answer a box: its messages go to
  // standard error.
  MessageBoxService messageBoxes;
  StderrMessages unattended;
  SetMessageService(command.quitAfterStartup ? static_cast<MessageService*>(&unattended) : &messageBoxes);
  StartupOptions options;
  options.dataDir = command.dataDir;
  options.settingsFile = SettingsFileLocation(programDir);
  options.helpFile = HelpFilePath(programDir);
  options.pauseAtFirstShow = !command.quitAfterStartup;
  std::optional<NuclearData> data = LoadStartupData(command.dataDir, [&splash] {
    delete splash;
    splash = nullptr;
  });
  if (!data) return 1;
  MainWindow mainWin(std::move(*data), options);
  mainWin.SetSplash(splash);
  if (command.quitAfterStartup)
    QObject::connect(&mainWin, &MainWindow::FirstShowDone, &app,
                     [] { QTimer::singleShot(0, qApp, &QApplication::quit); });
  mainWin.show();
  const int status = app.exec();
  SetMessageService(nullptr);
  return status;
}
