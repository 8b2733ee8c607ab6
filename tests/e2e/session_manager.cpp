// A session manager for one client, speaking the X session management
// protocol (XSMP) as a desktop's session manager does at logout: it listens,
// prints the address to give a program as SESSION_MANAGER, lets one client
// register, and when a line arrives on its standard input asks the client to
// save for a shutdown (SaveYourself); when the client says it has saved it
// tells it to end (Die) and waits for it to hang up.
// Each step is printed on its own line: "listening ADDRESS", "registered",
// "saved 1" (or "saved 0" when the client said its save failed), "closed".
// Exit 0 when the client went through every step; 1 on an error or when
// nothing happened for the given number of seconds.
// Usage: vokra-e2e-session-manager [SECONDS]
#include <X11/SM/SMlib.h>
#include <X11/ICE/ICEutil.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct State {
  SmsConn client = nullptr;
  IceConn ice = nullptr;
  bool registered = false;
  bool saved = false;
  bool closed = false;
};

State state;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

Status RegisterClient(SmsConn conn, SmPointer, char* previousId) {
  if (previousId) std::free(previousId);
  char* id = SmsGenerateClientID(conn);
  const Status ok = SmsRegisterClientReply(conn, id ? id : const_cast<char*>("vokra-e2e-client"));
  if (id) std::free(id);
  state.registered = true;
  Say("registered");
  return ok;
}

void InteractRequest(SmsConn conn, SmPointer, int) { SmsInteract(conn); }
void InteractDone(SmsConn, SmPointer, Bool) {}
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void SaveYourselfPhase2Request(SmsConn conn, SmPointer) { SmsSaveYourselfPhase2(conn); }

void SaveYourselfDone(SmsConn conn, SmPointer, Bool success) {
  state.saved = true;
  Say(std::string("saved ") + (success ? "1" : "0"));
  SmsSaveComplete(conn);
  SmsDie(conn);
}

void CloseConnection(SmsConn conn, SmPointer, int count, char** reasons) {
  SmFreeReasons(count, reasons);
  state.closed = true;
  Say("closed");
  IceConn ice = SmsGetIceConnection(conn);
  SmsCleanUp(conn);
  IceSetShutdownNegotiation(ice, False);
  IceCloseConnection(ice);
  state.ice = nullptr;
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
  for (int i = 0; i < count; ++i) SmFreeProperty(properties[i]);
  std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
  for (int i = 0; i < count; ++i) std::free(names[i]);
  std::free(names);
}

void GetProperties(SmsConn conn, SmPointer) { SmsReturnProperties(conn, 0, nullptr); }

Status NewClient(SmsConn conn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
  state.client = conn;
  *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
          SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
          SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
          SmsGetPropertiesProcMask;
  callbacks->register_client.callback = RegisterClient;
  callbacks->interact_request.callback = InteractRequest;
  callbacks->interact_done.callback = InteractDone;
  callbacks->save_yourself_request.callback = SaveYourselfRequest;
  callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
  callbacks->save_yourself_done.callback = SaveYourselfDone;
  callbacks->close_connection.callback = CloseConnection;
  callbacks->set_properties.callback = SetProperties;
  callbacks->delete_properties.callback = DeleteProperties;
  callbacks->get_properties.callback = GetProperties;
  return 1;
}

// No authentication data is set up: a client on this machine is let in.
Bool AnyLocalHost(char*) { return True; }

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 120;
  char error[256] = {};
  if (!SmsInitialize("vokra-e2e", "1.0", NewClient, nullptr, AnyLocalHost, sizeof(error), error)) {
    std::fprintf(stderr, "session manager: %s\n", error);
    return 1;
  }
  int count = 0;
  IceListenObj* listeners = nullptr;
  if (!IceListenForConnections(&count, &listeners, sizeof(error), error) || count == 0) {
    std::fprintf(stderr, "session manager: cannot listen: %s\n", error);
    return 1;
  }
  for (int i = 0; i < count; ++i) IceSetHostBasedAuthProc(listeners[i], AnyLocalHost);
  char* address = IceComposeNetworkIdList(count, listeners);
  Say(std::string("listening ") + address);
  std::free(address);

  using Clock = std::chrono::steady_clock;
  auto lastEvent = Clock::now();
  bool ordersOpen = true;
  while (!state.closed) {
    if (Clock::now() - lastEvent > std::chrono::seconds(seconds)) {
      std::fprintf(stderr, "session manager: nothing happened for %d s\n", seconds);
      return 1;
    }
    std::vector<pollfd> fds{{ordersOpen ? 0 : -1, POLLIN, 0}};  // the order to log out
    for (int i = 0; i < count; ++i) fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
    if (state.ice) fds.push_back({IceConnectionNumber(state.ice), POLLIN, 0});
    if (::poll(fds.data(), fds.size(), 500) <= 0) continue;
    lastEvent = Clock::now();
    if (fds[0].revents & (POLLIN | POLLHUP)) {
      char line[64];
      if (!std::fgets(line, sizeof(line), stdin)) ordersOpen = false;
      // A logout: save everything, the session ends, no questions to the user.
      if (state.registered && !state.saved) SmsSaveYourself(state.client, SmSaveBoth, True, SmInteractStyleNone, False);
    }
    for (int i = 0; i < count; ++i) {
      if (!(fds[1 + i].revents & POLLIN) || state.ice) continue;
      IceAcceptStatus accepted;
      IceConn ice = IceAcceptConnection(listeners[i], &accepted);
      if (!ice || accepted != IceAcceptSuccess) continue;
      IceConnectStatus status;
      while ((status = IceConnectionStatus(ice)) == IceConnectPending)
        if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError) break;
      if (status != IceConnectAccepted) {
        IceCloseConnection(ice);
        continue;
      }
      state.ice = ice;
    }
    if (state.ice && fds.size() > static_cast<size_t>(1 + count) && (fds.back().revents & (POLLIN | POLLHUP))) {
      if (IceProcessMessages(state.ice, nullptr, nullptr) == IceProcessMessagesIOError) {
        if (!state.closed) {
          Say("closed");
          state.closed = true;
        }
        break;
      }
    }
  }
  IceFreeListenObjs(count, listeners);
  return state.registered && state.saved ? 0 : 1;
}
