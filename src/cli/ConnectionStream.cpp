/*
 * Adapts one client socket to httplib's stream interface, with every wait going through poll so
 * that none is unbounded. Reads go through a 4096-byte buffer marked by begin_ and end_. A single
 * recv refills it, only once it is empty and only within the deadline StartRequest set.
 * WaitForRequest and is_readable answer at once while buffered bytes remain. Writes wait up to the
 * write timeout for room and then send without blocking. Milliseconds and Await turn durations
 * into poll timeouts, and AddressOf serves both address queries.
 */
#include "cli/ConnectionStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kunimor::cli {
namespace {

// Rounds up, so 1 ns still polls for 1 ms. A past deadline, which is negative, clamps to 0 and
// makes an immediate check. Anything over an hour clamps to an hour, which keeps the count within
// int.
int Milliseconds(std::chrono::nanoseconds d) {
    return static_cast<int>(std::clamp<long long>(std::chrono::ceil<std::chrono::milliseconds>(d).count(), 0,
                                                  std::chrono::milliseconds(std::chrono::hours(1)).count()));
}

// Restarts poll when a signal interrupts it. Returns true only when poll reported the socket
// before the timeout, and an error or hang-up counts as reported.
bool Await(int socket, short events, std::chrono::nanoseconds timeout) {
    pollfd fd{socket, events, 0};
    int ready = 0;
    while ((ready = ::poll(&fd, 1, Milliseconds(timeout))) < 0 && errno == EINTR) {
    }
    return ready > 0;
}

// getpeername or getsockname's address as text and port.
void AddressOf(int socket, decltype(&::getpeername) query, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    ip.clear();
    port = 0;
    // When the query fails, ip stays empty and port stays 0.
    if (query(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    // A family other than IPv4 or IPv6 leaves text empty, so ip comes back empty with port 0.
    ip = text;
}

}  // namespace

TConnectionStream::TConnectionStream(int socket, std::chrono::milliseconds writeTimeout)
    : socket_(socket), writeTimeout_(writeTimeout) {}

bool TConnectionStream::WaitForRequest(std::chrono::milliseconds idle, int stopFd) {
    if (begin_ < end_) return true;  // sent right behind the one before
    pollfd fds[2] = {{socket_, POLLIN, 0}, {stopFd, POLLIN, 0}};
    int ready = 0;
    while ((ready = ::poll(fds, 2, Milliseconds(idle))) < 0 && errno == EINTR) {
    }
    // Only the socket's own events count, not ready, so a stop with nothing arriving gives false.
    return ready > 0 && fds[0].revents != 0;
}

bool TConnectionStream::WaitUntilDeadline(short events) const {
    // Once the deadline has passed, the timeout is 0, so only bytes already waiting count.
    return Await(socket_, events, deadline_ - Clock::now());
}

bool TConnectionStream::is_readable() const { return begin_ < end_ || WaitUntilDeadline(POLLIN); }

bool TConnectionStream::is_writable() const { return Await(socket_, POLLOUT, writeTimeout_); }

ssize_t TConnectionStream::read(char* ptr, size_t size) {
    // The socket is read only when the buffer is drained, and only after poll shows data before
    // the deadline. A timeout gives -1, and recv's 0 (peer closed) or negative result is passed
    // back as it is.
    if (begin_ == end_) {
        if (!WaitUntilDeadline(POLLIN)) return -1;
        const ssize_t got = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
        if (got <= 0) return got;
        begin_ = 0;
        end_ = static_cast<std::size_t>(got);
    }
    // Hands out at most what is buffered, so httplib's one-byte reads of a request head are served
    // from one recv of up to 4096 bytes.
    const std::size_t n = std::min(size, end_ - begin_);
    std::memcpy(ptr, buffer_.data() + begin_, n);
    begin_ += n;
    return static_cast<ssize_t>(n);
}

ssize_t TConnectionStream::write(const char* ptr, size_t size) {
    if (!is_writable()) return -1;
    // MSG_NOSIGNAL makes a closed peer give an error instead of SIGPIPE. MSG_DONTWAIT keeps a send
    // larger than the free room from blocking, so it may send only part.
    const ssize_t sent = ::send(socket_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    return sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : sent;  // httplib writes again
}

void TConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    AddressOf(socket_, &::getpeername, ip, port);
}

void TConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    AddressOf(socket_, &::getsockname, ip, port);
}

}  // namespace kunimor::cli
