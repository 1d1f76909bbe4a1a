// As much of a desktop's session manager as it takes to ask one program for a log-out.
//
// Prints its address, for SESSION_MANAGER. Then each line on its input is a log-out, and it prints
// whether the program "stopped" or "allowed" that.
#include <X11/SM/SMlib.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <string>

namespace {

// The program connects once, and everything it sends arrives through callbacks that run only while
// main processes messages. Those callbacks report back through the two variables here: one holds
// the registered client, the other tells that the current log-out is finished. Main therefore
// pumps messages until the first is set, and again after each log-out request until the second is.
SmsConn program = nullptr;
bool answered = false;

Status welcome(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* on, char**) {
    const auto ignore = [](auto...) {};
    *mask = ~0UL;
    on->register_client.callback = [](SmsConn client, SmPointer, char*) {
        program = client;
        return SmsRegisterClientReply(client, std::string("editor").data());
    };
    // With a single client nobody else can be talking to the user, so permission is given at once.
    on->interact_request.callback = [](SmsConn client, SmPointer, int) { SmsInteract(client); };
    on->interact_done.callback = [](SmsConn client, SmPointer, Bool stop) {
        std::cout << (stop ? "stopped" : "allowed") << std::endl;
        // The client waits for this before it goes on working. An allowed log-out is not followed
        // by an order to quit, so the program stays connected for the next line.
        if (stop)
            SmsShutdownCancelled(client);
    };
    on->save_yourself_done.callback = [](SmsConn, SmPointer, Bool) { answered = true; };
    on->set_properties.callback = ignore;
    on->delete_properties.callback = ignore;
    on->close_connection.callback = ignore;
    return True;
}

} // namespace

int main() {
    const IceHostBasedAuthProc anyone = [](char*) { return True; };
    std::array<char, 256> error{};
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!SmsInitialize("test", "1", welcome, nullptr, anyone, error.size(), error.data()) ||
        !IceListenForConnections(&count, &listeners, error.size(), error.data())) {
        std::cerr << error.data() << '\n';
        return 1;
    }
    // Of the addresses listened on, only the one for this machine's own sockets is used and
    // printed.
    IceListenObj local = *std::find_if(listeners, listeners + count, [](IceListenObj listener) {
        return std::string_view(IceGetListenConnectionString(listener)).starts_with("local/");
    });
    IceSetHostBasedAuthProc(local, anyone);
    // The flush matters: whoever starts the program needs the address while this process is still
    // waiting below.
    std::cout << IceGetListenConnectionString(local) << std::endl;

    IceAcceptStatus status{};
    IceConn connection = IceAcceptConnection(local, &status);
    // The accepted connection stays open without the listeners, but no second program can connect.
    IceFreeListenObjs(count, listeners);
    while (!program)
        IceProcessMessages(connection, nullptr, nullptr);
    for (std::string line; std::getline(std::cin, line);) {
        // A shutdown with any interaction allowed and no hurry lets the program ask about unsaved
        // work.
        SmsSaveYourself(program, SmSaveGlobal, True, SmInteractStyleAny, False);
        // Clearing the flag after the request loses no answer, since callbacks run only inside the
        // loop.
        for (answered = false; !answered;)
            IceProcessMessages(connection, nullptr, nullptr);
    }
}
