#include "app/restart_handover.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

#include "platform/settings/settings_keys.h"

namespace vokra {
namespace {
constexpr int kWaitMs = 2000;
const QByteArray kRequest = "RESTART_VOKRA\n";
}  // namespace

// The socket lives in the login session's runtime folder, so instances of
// other sessions (another desktop, a test's own X server) never answer.
QString RestartServerName() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return QDir(runtime).filePath(QStringLiteral("RESTART_VOKRA"));
  return QStringLiteral("RESTART_VOKRA-%1").arg(getuid());
}

bool RestartHandOver() {
  if (GetSetting(Setting::AllowSeveralInstances) != 0) return false;
  PutSetting(Setting::RestartHandOver, 0);
  QLocalSocket socket;
  socket.connectToServer(RestartServerName());
  if (socket.waitForConnected(kWaitMs)) {
    socket.write(kRequest);
    socket.waitForBytesWritten(kWaitMs);
    // The running instance answers once it has written the key.
    socket.waitForReadyRead(kWaitMs);
    socket.disconnectFromServer();
  }
  return GetSetting(Setting::RestartHandOver) != 0;
}

RestartListener::RestartListener(std::function<void()> bringToFront, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), bringToFront_(std::move(bringToFront)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(RestartServerName())) {
    // A socket file left by an instance that crashed: nobody answers it.
    QLocalServer::removeServer(RestartServerName());
    server_->listen(RestartServerName());
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->readAll().startsWith(kRequest.left(13))) return;
        PutSetting(Setting::RestartHandOver, 1);
        if (bringToFront_) bringToFront_();
        socket->write("1\n");
        socket->flush();
      });
    }
  });
}

bool RestartListener::listening() const { return server_->isListening(); }

}  // namespace vokra
