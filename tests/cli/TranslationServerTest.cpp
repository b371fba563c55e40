/*
 * Tests the HTTP translation server end to end. Each test builds its own copy of the fixture
 * dictionary in a temporary directory and starts the server on a free loopback port with its own
 * serving thread. It then talks to the server through an httplib client or a raw socket. The tests
 * cover JSON and form requests, arrays, alternatives, HTML passthrough, language detection and
 * listing, and error statuses. They also cover reloads under load, half-sent requests, stopping,
 * and agreement with the command-line translator. TearDown stops and joins only when Start ran.
 */
#include "cli/TranslationServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/SharedDictionary.h"
#include "dictionary/DictionaryText.h"
#include "ground/Error.h"
#include "support/TempDir.h"

namespace kunimor::cli {
namespace {

using nlohmann::json;

// The test dictionary knows these words in both languages.
constexpr const char* kRussian = "Новый дом и книга брата.";
constexpr const char* kBelarusian = "Новы дом і кніга брата.";

// A server on a free port of this machine, over its own copy of the test
// dictionary, so that a test may damage the files it reloads from.
class TranslationServerTest : public testing::Test {
protected:
    void SetUp() override {
        // Writes the dictionary files under Data() before every test. Start must come after this,
        // because the shared dictionary loads from there.
        BuildDictionary(std::filesystem::path(KUNIMOR_FIXTURES_DIR) / "dictionary", Data());
    }

    void TearDown() override {
        // Without Start there is neither a server nor a thread. With them, Stop is what ends
        // Serve, so it must come before join or join would wait forever.
        if (!server_) return;
        server_->Stop();
        serving_.join();
    }

    std::filesystem::path Data() const { return dir_.Path() / "data"; }

    void Start(TServerOptions options = {}) {
        dictionary_ = std::make_unique<TSharedDictionary>(Data());
        // The port is forced to 0 whatever the options say, so the system picks a free one, and
        // Bind returns the port actually bound.
        options.port = 0;
        server_ = std::make_unique<TTranslationServer>(*dictionary_, options);
        port_ = server_->Bind();
        // Bind runs on the test thread before the serving thread starts, so port_ is set and the
        // socket is listening before any client connects.
        serving_ = std::thread([this] { server_->Serve(); });
    }

    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", port_);
        // A ten-second read timeout makes a server that stops answering fail the request instead
        // of hanging the test.
        client.set_read_timeout(10);
        return client;
    }

    // Posts a JSON body; the status and the answer's JSON.
    std::pair<int, json> Post(const std::string& path, const std::string& body,
                              const std::string& type = "application/json") const {
        // A failed connection yields status -1 and a null answer. A body that is not JSON parses
        // to a discarded value instead of throwing, because parse is called with exceptions off.
        httplib::Result res = Client().Post(path.c_str(), body, type.c_str());
        if (!res) return {-1, {}};
        return {res->status, json::parse(res->body, nullptr, false)};
    }

    // The answer to a translation request that must succeed.
    json Translate(const json& request) const {
        // Checks the status but still returns the answer, so a failing call hands back the error
        // object and the caller's comparisons fail too.
        const auto [status, answer] = Post("/translate", request.dump());
        EXPECT_EQ(status, 200) << answer.dump();
        return answer;
    }

    TempDir dir_;
    std::unique_ptr<TSharedDictionary> dictionary_;
    std::unique_ptr<TTranslationServer> server_;
    std::thread serving_;
    int port_ = 0;
};

TEST_F(TranslationServerTest, TranslatesATextAsJsonOrFormFields) {
    Start();
    EXPECT_EQ(Translate({{"q", kRussian}, {"source", "ru"}, {"target", "be"}}),
              json({{"translatedText", kBelarusian}}));
    EXPECT_EQ(Translate({{"q", kBelarusian}, {"source", "be"}, {"target", "ru"}})["translatedText"], kRussian);

    // Params are posted as URL-encoded form fields, and they must produce the same answer as the
    // JSON body.
    httplib::Params form{{"q", kRussian}, {"source", "ru"}, {"target", "be"}};
    httplib::Result res = Client().Post("/translate", form);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(json::parse(res->body)["translatedText"], kBelarusian);
}

TEST_F(TranslationServerTest, AnswersAnArrayWithAnArrayInOrder) {
    Start();
    const json answer = Translate({{"q", {"дом", kRussian, ""}}, {"source", "ru"}, {"target", "be"}});
    EXPECT_EQ(answer["translatedText"], json({"дом", kBelarusian, ""}));
}

TEST_F(TranslationServerTest, AlternativesPutOneWordAtATimeInItsOtherTranslations) {
    Start();
    // новый and дом have other translations (Новы [Новага] дом [хата, хату]):
    // first each word in its second one, then дом in its third.
    const json answer = Translate({{"q", kRussian}, {"source", "ru"}, {"target", "be"}, {"alternatives", 5}});
    // Five are asked for but only three exist, so the count is an upper bound; asking for 1 gives
    // only the first.
    EXPECT_EQ(answer["translatedText"], kBelarusian);
    EXPECT_EQ(answer["alternatives"],
              json({"Новага дом і кніга брата.", "Новы хата і кніга брата.", "Новы хату і кніга брата."}));
    EXPECT_EQ(Translate({{"q", kRussian}, {"source", "ru"}, {"target", "be"}, {"alternatives", 1}})["alternatives"],
              json({"Новага дом і кніга брата."}));

    // Each text of an array has its own; a text without other translations,
    // one already in the target language and an html text have none.
    const json many = Translate(
        {{"q", {"дом", "брата", kBelarusian}}, {"source", "auto"}, {"target", "be"}, {"alternatives", "2"}});
    EXPECT_EQ(many["alternatives"], json({json({"хата", "хату"}), json::array(), json::array()}));
    const json html = Translate(
        {{"q", "<p>дом</p>"}, {"source", "ru"}, {"target", "be"}, {"format", "html"}, {"alternatives", 2}});
    EXPECT_EQ(html["alternatives"], json::array());
}

TEST_F(TranslationServerTest, HtmlKeepsEveryTagAndAttribute) {
    Start();
    const std::string html =
        "<div class=\"книга\" data-x='a > b'><p>Новый <b title=\"дом и книга\">дом <i>и</i></b> книга "
        "брата.</p>\n<!-- новый дом --><script>var s = \"<b>дом</b>\";</script><br/>&amp; дом</div>";
    const std::string expected =
        "<div class=\"книга\" data-x='a > b'><p>Новы <b title=\"дом и книга\">дом <i>і</i></b> кніга "
        "брата.</p>\n<!-- новый дом --><script>var s = \"<b>дом</b>\";</script><br/>&amp; дом</div>";
    // Only Новый, и and книга change. Attribute values, the comment, the script and the text after
    // the entity keep their Russian words.
    EXPECT_EQ(Translate({{"q", html}, {"source", "ru"}, {"target", "be"}, {"format", "html"}})["translatedText"],
              expected);
}

TEST_F(TranslationServerTest, AutoDetectsEachLanguage) {
    Start();
    struct Case {
        const char* text;
        const char* target;
        const char* detected;
        const char* translation;
    };
    for (const Case& c : {Case{kRussian, "be", "ru", kBelarusian}, Case{kBelarusian, "ru", "be", kRussian},
                          // already in the target language: given back as it is
                          Case{kBelarusian, "be", "be", kBelarusian}}) {
        const json answer = Translate({{"q", c.text}, {"source", "auto"}, {"target", c.target}});
        EXPECT_EQ(answer["translatedText"], c.translation) << c.text;
        EXPECT_EQ(answer["detectedLanguage"]["language"], c.detected) << c.text;
        // A single text is detected with confidence 100.
        EXPECT_EQ(answer["detectedLanguage"]["confidence"], 100.0) << c.text;
    }
    const json many = Translate({{"q", {kRussian, kBelarusian}}, {"source", "auto"}, {"target", "ru"}});
    EXPECT_EQ(many["detectedLanguage"][0]["language"], "ru");
    EXPECT_EQ(many["detectedLanguage"][1]["language"], "be");
}

TEST_F(TranslationServerTest, DetectsAndListsTheLanguages) {
    Start();
    // The first line with a letter only one language writes decides: і of кніга;
    // the confidence counts all of them.
    const auto [status, candidates] = Post("/detect", json({{"q", "Дом.\nДом і кніга.\nНовый и книга и"}}).dump());
    EXPECT_EQ(status, 200);
    EXPECT_EQ(candidates, json::parse(R"([{"confidence":40.0,"language":"be"},{"confidence":60.0,"language":"ru"}])"));

    httplib::Result res = Client().Get("/languages");
    ASSERT_TRUE(res);
    EXPECT_EQ(json::parse(res->body), json::parse(R"([{"code":"be","name":"Belarusian","targets":["ru"]},
                                                      {"code":"ru","name":"Russian","targets":["be"]}])"));
    // The CORS header is sent on a plain GET too, not only on the preflight below.
    EXPECT_EQ(res->get_header_value("Access-Control-Allow-Origin"), "*");

    // a browser's preflight
    res = Client().Options("/translate");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 204);
    EXPECT_EQ(res->get_header_value("Access-Control-Allow-Origin"), "*");
}

TEST_F(TranslationServerTest, RefusesBadRequestsWithTheirStatus) {
    TServerOptions options;
    // The limit is 30 characters and a key is required. Every case below starts from an accepted
    // request and breaks one thing in it.
    options.charLimit = 30;
    options.apiKey = "secret";
    Start(options);
    struct Case {
        std::string body;
        int status;
        std::string error;
    };
    const json good = {{"q", kRussian}, {"source", "ru"}, {"target", "be"}, {"api_key", "secret"}};
    // with and without each copy good and change or drop one field, so each case differs from an
    // accepted request in exactly one way.
    auto with = [&good](const char* name, const json& value) {
        json request = good;
        request[name] = value;
        return request.dump();
    };
    auto without = [&good](const char* name) {
        json request = good;
        request.erase(name);
        return request.dump();
    };
    // The cases run in order on one server. ru as target with ru as source shows that equal
    // languages are reported as a pair error, not a language error.
    const std::vector<Case> cases = {
        {without("q"), 400, "Invalid request: missing q parameter"},
        {with("q", 7), 400, "Invalid request: q must be a string or an array of strings"},
        {with("q", {"дом", 7}), 400, "Invalid request: q must be a string or an array of strings"},
        {without("source"), 400, "Invalid request: missing source parameter"},
        {without("target"), 400, "Invalid request: missing target parameter"},
        {with("source", "de"), 400, "de is not supported"},
        {with("target", "uk"), 400, "uk is not supported"},
        {with("target", "ru"), 400, "ru-ru is not a supported language pair"},
        {with("format", "markdown"), 400, "Invalid request: format is text or html, not markdown"},
        {with("alternatives", "many"), 400, "Invalid request: alternatives must be a count"},
        {"{\"q\": \"дом\", ", 400, "Invalid request: malformed JSON"},
        {"[\"дом\"]", 400, "Invalid request: the JSON body is not an object"},
        {without("api_key"), 403, "Invalid API key"},
        {with("api_key", "guess"), 403, "Invalid API key"},
        // the limit counts characters, not bytes: 24 + 7 over all texts
        {with("q", {kRussian, "дом дом"}), 413, "Invalid request: request (31) exceeds text limit (30)"},
    };
    for (const Case& c : cases) {
        const auto [status, answer] = Post("/translate", c.body);
        EXPECT_EQ(status, c.status) << c.body;
        EXPECT_EQ(answer, json({{"error", c.error}})) << c.body;
    }
    // the key is asked for everywhere
    httplib::Result res = Client().Get("/languages");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 403);
    EXPECT_EQ(Post("/translate", good.dump()).first, 200);
    // "дом бы" is 6 characters, so the array totals 24 + 6 = 30. That is exactly the limit, which
    // is still allowed.
    EXPECT_EQ(Post("/translate", with("q", {kRussian, "дом бы"})).first, 200);
}

TEST_F(TranslationServerTest, ReloadNeverDropsARequestAndAFailedOneKeepsTheDictionary) {
    Start();
    std::atomic<bool> done = false;
    std::atomic<int> answered = 0, wrong = 0;
    std::vector<std::thread> clients;
    // Four client threads post the same request in a loop while the test thread reloads the
    // dictionary. A failed, non-200 or wrong answer counts as wrong.
    for (int i = 0; i < 4; ++i) {
        clients.emplace_back([&] {
            httplib::Client client = Client();
            const std::string body = json({{"q", kRussian}, {"source", "ru"}, {"target", "be"}}).dump();
            while (!done) {
                httplib::Result res = client.Post("/translate", body, "application/json");
                if (!res || res->status != 200 || json::parse(res->body)["translatedText"] != kBelarusian) ++wrong;
                ++answered;
            }
        });
    }
    for (int i = 0; i < 3; ++i) dictionary_->Reload();
    // a damaged dictionary: the reload fails and the loaded one goes on
    std::filesystem::resize_file(Data() / "WordsR.kmr", 20);
    EXPECT_THROW(dictionary_->Reload(), Error);
    while (answered < 20) std::this_thread::yield();
    done = true;
    for (std::thread& client : clients) client.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(Translate({{"q", kRussian}, {"source", "ru"}, {"target", "be"}})["translatedText"], kBelarusian);
}

// A connection of the test's own, to send a request in pieces.
class RawConnection {
public:
    // A blocking IPv4 socket to the loopback address. connect's result is stored rather than
    // asserted, so each test decides what a failed connection means.
    explicit RawConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        timeval timeout{3, 0};  // a server that answers nothing fails the test, not hangs it
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    }
    ~RawConnection() { ::close(fd_); }

    bool Connected() const { return connected_; }
    // MSG_NOSIGNAL stops a send on a connection the server closed from raising SIGPIPE and ending
    // the test process; a short send fails the assertion.
    void Send(const std::string& bytes) const { ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size())); }
    // What the server sends until it has sent `end` or closed the
    // connection; "timed out" after it when it does neither.
    std::string ReadUntil(std::string_view end = {}) const {
        std::string got;
        char buffer[4096];
        // With an empty end it reads until the peer closes. recv returns 0 on close; a negative
        // value here is the three-second receive timeout or another error, and both are reported
        // as timed out.
        while (end.empty() || !got.ends_with(end)) {
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n == 0) return got;
            if (n < 0) return got + "timed out";
            got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    }

private:
    int fd_;
    bool connected_ = false;
};

std::string PostRequest(const std::string& body) {
    // Content-Length is the body's size in bytes, so the server knows it has only part of the
    // request until every byte has arrived.
    return "POST /translate HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST_F(TranslationServerTest, AHalfSentRequestHoldsUpNoOther) {
    TServerOptions options;
    options.threads = 1;  // even the only turn on the dictionary stays free
    Start(options);
    const std::string request = PostRequest(json({{"q", kRussian}, {"source", "ru"}, {"target", "be"}}).dump());
    const std::string answer = json({{"translatedText", kBelarusian}}).dump();
    RawConnection stalled(port_);
    ASSERT_TRUE(stalled.Connected());
    // Sends only the first half, so the server holds a connection with an incomplete request; the
    // translation right after must still be answered with one thread.
    stalled.Send(request.substr(0, request.size() / 2));
    EXPECT_EQ(Translate({{"q", kRussian}, {"source", "ru"}, {"target", "be"}})["translatedText"], kBelarusian);
    // and the stalled one is served once the rest of it comes
    stalled.Send(request.substr(request.size() / 2));
    EXPECT_TRUE(stalled.ReadUntil(answer).ends_with(answer));
}

TEST_F(TranslationServerTest, StoppingAnswersTheRequestsUnderWayAndClosesIdleConnections) {
    Start();
    const std::string request = PostRequest(json({{"q", kRussian}, {"source", "ru"}, {"target", "be"}}).dump());
    const std::string answer = json({{"translatedText", kBelarusian}}).dump();
    // Three connections are set up: one is never used, one finishes a keep-alive exchange, and one
    // is left stuck after 40 bytes of its request.
    RawConnection unused(port_), keptAlive(port_), halfSent(port_);
    ASSERT_TRUE(unused.Connected() && keptAlive.Connected() && halfSent.Connected());
    keptAlive.Send(request);
    ASSERT_TRUE(keptAlive.ReadUntil(answer).ends_with(answer));
    halfSent.Send(request.substr(0, 40));

    server_->Stop();
    // After Stop, the idle connections read end of stream at once. The half-sent one is served
    // when its remainder arrives.
    EXPECT_EQ(unused.ReadUntil(), "");
    EXPECT_EQ(keptAlive.ReadUntil(), "");
    halfSent.Send(request.substr(40));
    // answered, and then closed
    const std::string last = halfSent.ReadUntil();
    EXPECT_TRUE(last.starts_with("HTTP/1.1 200")) << last;
    EXPECT_TRUE(last.ends_with(answer)) << last;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes, with no newline translation, so the comparison with the
    // server is byte for byte.
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(TranslationServerTest, TranslatesAParagraphByteForByteAsTheCommandLine) {
    Start();
    // Lines broken inside a sentence, a blank line, CRLF, characters
    // Windows-1251 cannot hold, a word the dictionary lacks.
    const std::string paragraph =
        "Новый дом и\nкнига брата — 🏠 дом.\r\nКнига, дом\u0301 и Zürich…\n\n  Собака и мост брата!\n";
    const std::filesystem::path in = dir_.Path() / "in.txt", out = dir_.Path() / "out.txt";
    std::ofstream(in, std::ios::binary) << paragraph;
    // Runs the command-line tool through the shell on the same dictionary copy, with its output
    // redirected to a file; a non-zero exit fails the test.
    const std::string command = std::string(KUNIMOR_CLI) + " translate ru-be --dict " + Data().string() + " " +
                                in.string() + " >" + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string cli = ReadFile(out);
    EXPECT_EQ(Translate({{"q", paragraph}, {"source", "ru"}, {"target", "be"}})["translatedText"], cli);
    // Without this, the comparison would also pass if both sides returned the text unchanged.
    EXPECT_NE(cli, paragraph);
}

}  // namespace
}  // namespace kunimor::cli
