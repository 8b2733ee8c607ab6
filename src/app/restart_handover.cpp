#include "app/restart_handover.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "platform/settings/settings_keys.h"

namespace vokra {
namespace {

constexpr int kWaitMs = 2000;
// The request: this line, or this name, a tab and the word to look up
// (UTF-8, no line break) on one line.
constexpr char kRequestName[] = "RESTART_VOKRA";
constexpr size_t kLongestRequest = 4096;
constexpr char kAnswer[] = "1\n";

// The word as it goes on the request line: line breaks and tabs become blanks.
std::string OneLine(std::string word) {
  for (char& c : word)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  if (word.size() > kLongestRequest - sizeof(kRequestName) - 2) word.resize(kLongestRequest - sizeof(kRequestName) - 2);
  return word;
}

// The socket is a plain Unix-domain stream socket: a start pays for no
// networking library.
class LocalSocket {
 public:
  LocalSocket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
  explicit LocalSocket(int fd) : fd_(fd) {}
  ~LocalSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  LocalSocket(const LocalSocket&) = delete;
  LocalSocket& operator=(const LocalSocket&) = delete;

  int fd() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }

  // The address of `path`; false when it does not fit.
  static bool AddressOf(const QString& path, sockaddr_un* address) {
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() >= static_cast<int>(sizeof(address->sun_path))) return false;
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, bytes.constData(), bytes.size());
    return true;
  }
  bool Connect(const QString& path) {
    sockaddr_un address;
    if (fd_ < 0 || !AddressOf(path, &address)) return false;
    return ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  // Waits up to `ms` for something to read (or the other side to close).
  bool WaitReadable(int ms) const {
    pollfd p{fd_, POLLIN, 0};
    int n;
    do n = ::poll(&p, 1, ms);
    while (n < 0 && errno == EINTR);
    return n > 0;
  }
  bool WriteAll(const char* text, size_t length) const {
    while (length > 0) {
      const ssize_t n = ::send(fd_, text, length, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      text += n;
      length -= static_cast<size_t>(n);
    }
    return true;
  }
  // What arrives within `ms`, up to `limit` bytes or the end of a line.
  std::string ReadLine(int ms, size_t limit) const {
    std::string line;
    char buffer[64];
    while (line.size() < limit && line.find('\n') == std::string::npos && WaitReadable(ms)) {
      const ssize_t n = ::recv(fd_, buffer, sizeof(buffer), 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      line.append(buffer, static_cast<size_t>(n));
    }
    return line;
  }

 private:
  int fd_;
};

}  // namespace

// The socket lives in the login session's runtime folder, so instances of
// other sessions (another desktop, a test's own X server) never answer.
QString RestartServerName() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return QDir(runtime).filePath(QStringLiteral("RESTART_VOKRA"));
  return QDir::temp().filePath(QStringLiteral("RESTART_VOKRA-%1").arg(getuid()));
}

bool RestartHandOver(const std::string& word) {
  if (GetSetting(Setting::AllowSeveralInstances) != 0) return false;
  PutSetting(Setting::RestartHandOver, 0);
  std::string request = kRequestName;
  if (!word.empty()) request += '\t' + OneLine(word);
  request += '\n';
  LocalSocket socket;
  if (socket.Connect(RestartServerName()) && socket.WriteAll(request.data(), request.size())) {
    // The running instance answers once it has written the key.
    socket.ReadLine(kWaitMs, sizeof(kAnswer));
  }
  return GetSetting(Setting::RestartHandOver) != 0;
}

bool RestartListenerAnswers() {
  LocalSocket socket;
  return socket.Connect(RestartServerName());
}

RestartListener::RestartListener(std::function<void(const std::string&)> takeOver, QObject* parent)
    : QObject(parent), path_(RestartServerName()), takeOver_(std::move(takeOver)) {
  sockaddr_un address;
  if (!LocalSocket::AddressOf(path_, &address)) return;
  LocalSocket socket;
  if (socket.fd() < 0) return;
  // Only this user may connect: the socket is made with no rights for others.
  const mode_t mask = ::umask(0077);
  int bound = ::bind(socket.fd(), reinterpret_cast<sockaddr*>(&address), sizeof(address));
  if (bound != 0 && errno == EADDRINUSE && !RestartListenerAnswers()) {
    // A socket file left by an instance that crashed: nobody answers it.
    ::unlink(address.sun_path);
    bound = ::bind(socket.fd(), reinterpret_cast<sockaddr*>(&address), sizeof(address));
  }
  ::umask(mask);
  if (bound != 0 || ::listen(socket.fd(), 8) != 0) return;
  fd_ = socket.Release();
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &RestartListener::Answer);
}

RestartListener::~RestartListener() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(QFile::encodeName(path_).constData());
}

// One later start: its request is read, the key written, the answer sent and
// the window brought to the front with the word it was given; anything else
// is dropped.
void RestartListener::Answer() {
  const LocalSocket caller(::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC));
  if (caller.fd() < 0) return;
  std::string request = caller.ReadLine(kWaitMs, kLongestRequest);
  const size_t end = request.find('\n');
  if (end == std::string::npos) return;
  request.resize(end);
  const size_t nameLength = sizeof(kRequestName) - 1;
  if (request.compare(0, nameLength, kRequestName) != 0) return;
  if (request.size() > nameLength && request[nameLength] != '\t') return;
  const std::string word = request.size() > nameLength ? request.substr(nameLength + 1) : std::string();
  PutSetting(Setting::RestartHandOver, 1);
  caller.WriteAll(kAnswer, sizeof(kAnswer) - 1);
  if (takeOver_) takeOver_(word);
}

}  // namespace vokra
