#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstddef>

namespace kunimor::cli {

// One client's connection to the server, as httplib reads requests from it
// and writes answers to it. The caller owns the socket.
//
// A client decides how fast its bytes come, so every wait here is bounded:
// between requests by the keep-alive time or the server stopping, a request
// by its deadline however the client spaces out its bytes (one that sends
// half a request and stops, or a byte now and then, is dropped when it
// passes), an answer by the write timeout. Waiting blocks in poll, so an
// idle connection costs its thread no processor time.
class TConnectionStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    TConnectionStream(int socket, std::chrono::milliseconds writeTimeout);

    // Waits until a request begins to arrive (true), or the connection has
    // been idle for idle, or stopFd has become readable with no request
    // begun (false). A request that arrives together with the stop is
    // still one to answer.
    bool WaitForRequest(std::chrono::milliseconds idle, int stopFd);
    // The request begun must be read whole before deadline.
    void StartRequest(Clock::time_point deadline) { deadline_ = deadline; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    // Waits for events on the socket until the request's deadline; whether
    // they came.
    bool WaitUntilDeadline(short events) const;

    const int socket_;
    const std::chrono::milliseconds writeTimeout_;
    Clock::time_point deadline_ = Clock::now();
    // httplib reads a request's head a byte at a time; the socket is read
    // a buffer at a time.
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0, end_ = 0;
};

}  // namespace kunimor::cli
