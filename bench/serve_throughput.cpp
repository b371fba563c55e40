// Measures `kunimor-cli serve` under load. It starts the server itself over
// DICT on a free port and runs, one after the other:
//   keep-alive   CLIENTS clients, each on one keep-alive connection, post
//                one-sentence translations of about ten words for SECONDS;
//   slow         the same while STALLED connections have sent half a request
//                and then nothing, and as many more send it a byte a second;
//   many         the same while 1,000 more keep-alive connections are open at
//                once, each posting a request every second;
//   reload       the same while the server is sent SIGHUP every half second;
//   terminate    eight times as many clients, half of them connecting anew
//                for every request, and one idle keep-alive connection,
//                until SIGTERM: every request sent before it must be
//                answered, and the server must exit 0, soon.
// For each: requests per second, the median, p99 and longest latency, the
// failures, the server's resident memory and threads; the first line is the
// peak memory of `kunimor-cli translate` over the same sentences.
//   serve_throughput CLI DICT [SECONDS [CLIENTS [STALLED]]]

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kManyConnections = 1000;

// Ten-word sentences, Russian, as a browser extension would send them.
const char* const kSentences[] = {
    "Мой старший брат каждое утро читает новую книгу в саду.",
    "Вчера вечером мы долго гуляли по старому парку у реки.",
    "Эта маленькая собака живёт в нашем доме уже три года.",
    "Учитель рассказал детям интересную историю о далёкой северной стране.",
    "Завтра утром я поеду в город на первом автобусе.",
    "Новый дом стоит на высоком берегу широкой и спокойной реки.",
};

std::string RequestBody(std::size_t n) {
    return std::string("{\"q\": \"") + kSentences[n % std::size(kSentences)] +
           "\", \"source\": \"ru\", \"target\": \"be\"}";
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A field of /proc/PID/status, in its own units (kB for memory).
long ProcessStatus(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::atol(line.c_str() + field.size() + 1);
    }
    return -1;
}

// Runs argv to its end with its output thrown away; its peak resident memory in kB.
long PeakMemoryOfRun(const std::vector<std::string>& argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss;
}

// `kunimor-cli serve` on a free port, its standard error read until it says where.
class TServer {
public:
    TServer(const std::string& cli, const std::string& dict) {
        int err[2];
        if (pipe(err) != 0) std::exit(2);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(err[1], 2);
            ::close(err[0]);
            execl(cli.c_str(), cli.c_str(), "serve", "--dict", dict.c_str(), "--port", "0", nullptr);
            _exit(127);
        }
        ::close(err[1]);
        errors_ = fdopen(err[0], "r");
        char line[512];
        while (port_ == 0 && std::fgets(line, sizeof line, errors_)) {
            if (const char* at = std::strstr(line, "http://127.0.0.1:")) port_ = std::atoi(at + 17);
        }
        if (port_ == 0) {
            std::fprintf(stderr, "the server did not start\n");
            std::exit(2);
        }
        // The rest of what it says is drained, so that it never blocks writing.
        drain_ = std::thread([this] {
            char rest[512];
            while (std::fgets(rest, sizeof rest, errors_)) {
            }
        });
    }
    ~TServer() {
        if (pid_ > 0) Signal(SIGKILL), Wait();
        drain_.join();
        std::fclose(errors_);
    }

    int Port() const { return port_; }
    pid_t Pid() const { return pid_; }
    void Signal(int s) const { kill(pid_, s); }
    // The exit status, or -1 when it was killed.
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::FILE* errors_ = nullptr;
    std::thread drain_;
};

int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    timeval timeout{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    return fd;
}

bool SendAll(int fd, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

std::string HttpRequest(const std::string& body) {
    return "POST /translate HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Reads one answer off a keep-alive connection; whether it is a 200 one.
bool ReadAnswer(int fd) {
    std::string got;
    char buffer[4096];
    for (;;) {
        const std::size_t head = got.find("\r\n\r\n");
        if (head != std::string::npos) {
            const std::size_t length = got.find("Content-Length: ");
            if (length == std::string::npos || length > head) return false;
            const std::size_t size = std::strtoul(got.c_str() + length + 16, nullptr, 10);
            if (got.size() >= head + 4 + size) return got.starts_with("HTTP/1.1 200");
        }
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        got.append(buffer, static_cast<std::size_t>(n));
    }
}

// Connections that send the head of a request and half its body, then nothing
// (stalled) or one byte a second (trickling), until Close.
class TSlowConnections {
public:
    TSlowConnections(int port, int count) {
        const std::string half = HttpRequest(RequestBody(0) + std::string(200, ' ')).substr(0, 150);
        for (int i = 0; i < 2 * count; ++i) {
            const int fd = Connect(port);
            if (fd >= 0 && SendAll(fd, half)) (i % 2 ? trickling_ : stalled_).push_back(fd);
            else if (fd >= 0) ::close(fd);
        }
        trickle_ = std::thread([this] {
            while (!done_) {
                for (const int fd : trickling_) ::send(fd, " ", 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(std::chrono::seconds(1));
            }
        });
    }
    ~TSlowConnections() {
        done_ = true;
        trickle_.join();
        for (const int fd : stalled_) ::close(fd);
        for (const int fd : trickling_) ::close(fd);
    }
    // The server ends a slow request with an error answer or by closing the connection.
    std::string Describe() const {
        auto ended = [](const std::vector<int>& fds) {
            return std::count_if(fds.begin(), fds.end(), [](int fd) {
                pollfd p{fd, POLLIN, 0};
                return ::poll(&p, 1, 0) > 0;
            });
        };
        return std::to_string(stalled_.size()) + " stalled and " + std::to_string(trickling_.size()) +
               " trickling connections, of which the server ended " + std::to_string(ended(stalled_)) + " and " +
               std::to_string(ended(trickling_));
    }

private:
    std::vector<int> stalled_, trickling_;
    std::atomic<bool> done_ = false;
    std::thread trickle_;
};

// kManyConnections keep-alive connections open at once, each posting a
// request a second and reading its answer, until destroyed.
class TManyConnections {
public:
    explicit TManyConnections(int port) {
        for (int i = 0; i < kManyConnections; ++i) {
            const int fd = Connect(port);
            if (fd >= 0) fds_.push_back(fd);
        }
        round_ = std::thread([this] {
            while (!done_) {
                const auto start = Clock::now();
                std::vector<bool> sent(fds_.size());
                for (std::size_t i = 0; i < fds_.size(); ++i) sent[i] = SendAll(fds_[i], HttpRequest(RequestBody(i)));
                for (std::size_t i = 0; i < fds_.size(); ++i) (sent[i] && ReadAnswer(fds_[i]) ? answered_ : failed_)++;
                longestRound_ = std::max(longestRound_.load(), Milliseconds(Clock::now() - start));
                std::this_thread::sleep_until(start + std::chrono::seconds(1));
            }
        });
    }
    ~TManyConnections() {
        done_ = true;
        round_.join();
        for (const int fd : fds_) ::close(fd);
    }
    std::string Describe() const {
        char text[160];
        std::snprintf(text, sizeof text, "%zu connections: %ld answered, %ld failed, longest round %.0f ms",
                      fds_.size(), answered_.load(), failed_.load(), longestRound_.load());
        return text;
    }

private:
    std::vector<int> fds_;
    std::atomic<long> answered_ = 0, failed_ = 0;
    std::atomic<double> longestRound_ = 0;
    std::atomic<bool> done_ = false;
    std::thread round_;
};

struct TLoadResult {
    std::vector<double> latencies;
    long failures = 0;
    // Failed requests that were sent before `until` came (the terminate scenario).
    long failedBeforeStop = 0;
    double seconds = 0;
};

// clients clients posting until `until` returns, the first freshClients of
// them on a new connection each time, the others on one keep-alive
// connection; `until` is called once, on this thread, and its time is when
// the requests sent before it count.
TLoadResult Load(int port, int clients, const std::function<void()>& until, int freshClients = 0) {
    std::atomic<bool> stop = false;
    std::atomic<Clock::rep> stoppedAt = Clock::time_point::max().time_since_epoch().count();
    std::mutex mutex;
    TLoadResult result;
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(c >= freshClients);
            client.set_tcp_nodelay(true);
            std::vector<double> latencies;
            long failures = 0, failedBeforeStop = 0;
            for (std::size_t n = static_cast<std::size_t>(c); !stop; ++n) {
                const auto start = Clock::now();
                httplib::Result res = client.Post("/translate", RequestBody(n), "application/json");
                if (res && res->status == 200) latencies.push_back(Milliseconds(Clock::now() - start));
                else {
                    ++failures;
                    if (start.time_since_epoch().count() < stoppedAt) ++failedBeforeStop;
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            }
            const std::lock_guard lock(mutex);
            result.latencies.insert(result.latencies.end(), latencies.begin(), latencies.end());
            result.failures += failures;
            result.failedBeforeStop += failedBeforeStop;
        });
    }
    const auto begin = Clock::now();
    until();
    stoppedAt = Clock::now().time_since_epoch().count();
    result.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    stop = true;
    for (std::thread& t : threads) t.join();
    std::sort(result.latencies.begin(), result.latencies.end());
    return result;
}

void Report(const char* scenario, const TLoadResult& r, const TServer& server) {
    auto percentile = [&r](double p) {
        return r.latencies.empty() ? 0.0
                                   : r.latencies[std::min(r.latencies.size() - 1,
                                                          static_cast<std::size_t>(p * r.latencies.size()))];
    };
    std::printf("%-11s requests/s %5.0f  median %5.2f ms  p99 %6.2f ms  max %7.2f ms  failures %ld", scenario,
                r.latencies.size() / r.seconds, percentile(0.5), percentile(0.99),
                r.latencies.empty() ? 0.0 : r.latencies.back(), r.failures);
    if (server.Pid() > 0) {
        std::printf("  server RSS %ld MB, peak %ld MB, threads %ld", ProcessStatus(server.Pid(), "VmRSS") / 1024,
                    ProcessStatus(server.Pid(), "VmHWM") / 1024, ProcessStatus(server.Pid(), "Threads"));
    }
    std::printf("\n");
    std::fflush(stdout);
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: serve_throughput CLI DICT [SECONDS [CLIENTS [STALLED]]]\n");
        return 2;
    }
    const std::string cli = argv[1], dict = argv[2];
    const double seconds = argc > 3 ? std::atof(argv[3]) : 5.0;
    const int clients = argc > 4 ? std::atoi(argv[4]) : 16;
    const int stalled = argc > 5 ? std::atoi(argv[5]) : 200;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const std::string sentences = "/tmp/serve_throughput." + std::to_string(getpid()) + ".txt";
    {
        std::ofstream out(sentences);
        for (int i = 0; i < 200; ++i) out << kSentences[i % std::size(kSentences)] << '\n';
    }
    std::printf("kunimor-cli translate peak RSS %ld MB; %d clients, %.0f s a scenario\n",
                PeakMemoryOfRun({cli, "translate", "ru-be", "--dict", dict, sentences}) / 1024, clients, seconds);
    std::remove(sentences.c_str());

    TServer server(cli, dict);
    const int port = server.Port();
    long failures = 0;
    auto run = [&](const char* scenario, const std::function<void()>& until) {
        const TLoadResult result = Load(port, clients, until);
        Report(scenario, result, server);
        failures += result.failures;
    };
    run("keep-alive", [&] { Sleep(seconds); });
    // The connections beside the clients are opened once these are running.
    auto runBeside = [&]<class TBeside>(const char* scenario, auto&&... args) {
        std::string beside;
        run(scenario, [&] {
            const TBeside connections(port, args...);
            Sleep(seconds);
            beside = connections.Describe();
        });
        std::printf("            beside: %s\n", beside.c_str());
    };
    runBeside.operator()<TSlowConnections>("slow", stalled);
    runBeside.operator()<TManyConnections>("many");
    run("reload", [&] {
        for (double t = 0; t < seconds; t += 0.5) {
            server.Signal(SIGHUP);
            Sleep(0.5);
        }
    });

    // A client that keeps its connection open and sends nothing more, as a browser does.
    const int idle = Connect(port);
    if (idle < 0 || !SendAll(idle, HttpRequest(RequestBody(0))) || !ReadAnswer(idle)) ++failures;
    Clock::time_point terminated;
    const TLoadResult end = Load(port, 8 * clients, [&] {
        Sleep(1);
        terminated = Clock::now();
        server.Signal(SIGTERM);
    }, 4 * clients);
    const int status = server.Wait();
    std::printf("terminate   answered %zu, unanswered of those sent before SIGTERM %ld, the server exited %d after "
                "%.0f ms\n",
                end.latencies.size(), end.failedBeforeStop, status, Milliseconds(Clock::now() - terminated));
    ::close(idle);
    return failures > 0 || end.failedBeforeStop > 0 || status != 0 ? 1 : 0;
}
