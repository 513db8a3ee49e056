/*
 * Runs transfers against small HTTP servers that live in the test process, and checks results,
 * files, progress and kinds of failure. Fetch starts a transfer and blocks until it is done
 * without running frames, whereas requests from Lua finish only while frames pass. Site answers
 * from its own threads, and Peer is used where the answer has to break off inside the headers.
 * Most tests share the fixture's site and two temporary folders, one for sources and one for
 * downloads.
 */
#include <httplib.h>

#include <atomic>
#include <thread>

#include "support/LuaTest.h"
#include "support/Peer.h"
#include "support/TestFiles.h"
#include "velto/assets/Package.h"
#include "velto/core/Files.h"
#include "velto/web/Transfer.h"
#include "velto/web/UrlOpener.h"

using namespace velto;
using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// 3 MiB, large enough to arrive in more than one piece.
const std::string kBig(3 << 20, 'x');

template <class F>
void WaitUntil(F condition) {
  while (!condition()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TransferResult Await(const std::shared_ptr<Transfer>& transfer) {
  // Polling sets no limit of its own, so a transfer that must not end by itself needs a timeout or
  // a cancel first.
  WaitUntil([&] { return transfer->IsDone(); });
  return transfer->GetResult();
}

TransferResult Fetch(TransferOptions options) { return Await(Transfer::Start(std::move(options))); }

// Serves the test's pages on loopback for as long as it lives.
class Site {
 public:
  explicit Site(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
    server_->Get("/big", [](const Request&, Response& r) { r.set_content(kBig, "text/plain"); });
    server_->Get("/empty", [](const Request&, Response&) {});
    // The target is taken as given, so a test can redirect to another path, server or scheme.
    server_->Get("/go",
                 [](const Request& q, Response& r) { r.set_redirect(q.get_param_value("to")); });
    server_->Get("/cut", [](const Request&, Response& r) { SendHalf(r, [] { return true; }); });
    server_->Get("/hang", [this](const Request&, Response& r) {
      // Holds the answer open until the site is destroyed; the flag is atomic because a server
      // thread reads it while the test's thread sets it.
      SendHalf(r, [this] { return closing_.load(); });
    });
    server_->Post("/echo", [](const Request& q, Response& r) {
      r.set_header("X-Seen", q.get_header_value("X-Token"));
      // The field is found in a plain form and the file in a multipart one. What is missing adds
      // an empty string, so the answer shows which kind was sent.
      r.set_content(q.get_param_value("a b") + q.get_file_value("save").content, "text/plain");
    });
    // Any free port will do, which lets several sites live at once. The port is known before the
    // thread starts listening.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Neither the first request nor the destructor of a short test may come before the server
    // runs.
    WaitUntil([&] { return server_->is_running(); });
  }

  ~Site() {
    // This has to come first: a handler of /hang waits for the flag, and the server's thread
    // cannot be joined while one is still waiting.
    closing_ = true;
    Transfer::AbortAll();
    server_->stop();
    thread_.join();
  }

  std::string Url(std::string_view path, std::string_view origin = "http://127.0.0.1") const {
    return Format("{0}:{1}{2}", origin, port_, path);
  }

 private:
  static void SendHalf(Response& response, std::function<bool()> mayEnd) {
    // Announces 8 bytes, sends 4 and ends the answer as failed, so a client sees progress 0.5 and
    // then a body that is too short. The lambda copies mayEnd because it runs after the handler
    // has returned.
    response.set_content_provider(8, "text/plain", [=](auto, auto, httplib::DataSink& sink) {
      sink.write("half", 4);
      WaitUntil(mayEnd);
      return false;
    });
  }

  std::unique_ptr<httplib::Server> server_;
  std::atomic<bool> closing_ = false;
  std::thread thread_;
  int port_ = 0;
};

// A server with a self-signed certificate for "localhost", which it writes to the file.
std::unique_ptr<httplib::Server> MakeSecureServer(const std::string& certificateFile) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), &EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
  X509* x = certificate.get();
  // Valid from an hour ago for an hour to come, so a small difference between clocks does no harm.
  X509_gmtime_adj(X509_getm_notBefore(x), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x), 3600);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC,
                             AsBytes("localhost").data(), -1, -1, 0);
  // Issuer and subject are the same, so the certificate can serve as its own root.
  X509_set_issuer_name(x, X509_get_subject_name(x));
  X509_set_pubkey(x, key.get());
  // The signature covers the fields set above, so it must come after them.
  X509_sign(x, key.get(), EVP_sha256());
  FILE* file = fopen(certificateFile.c_str(), "w");
  PEM_write_X509(file, x);
  fclose(file);
  // The server's SSL context holds its own references to both, so the pointers here may release
  // theirs.
  return std::make_unique<httplib::SSLServer>(x, key.get());
}

// Reads the request that comes to the socket on loopback, sends bytes written by hand and hangs up.
void AnswerOnce(const Peer& listener, std::string_view answer) {
  const Peer connection = listener.Accept();
  std::string request;
  // The request is read up to its blank line before the answer goes out; closing a socket with
  // unread data can reset the connection and lose the answer.
  while (!request.ends_with("\r\n\r\n")) {
    const std::string byte = connection.Read(1);
    if (byte.empty()) break;
    request += byte;
  }
  connection.Write(answer);
}

class WebTest : public LuaTest {
 protected:
  void Configure(EngineOptions& options) override {
    // The package lies in folder_ and not in downloads_, so a listing of the downloads shows only
    // what transfers left there.
    options.package = folder_.WriteZip("game.zip", {{"assets/note.txt", "packed"}});
  }

  TemporaryFolder folder_;
  TemporaryFolder downloads_;
  // Declared last and so destroyed first: its destructor ends the transfers while the folders they
  // write to still exist.
  Site site_{std::make_unique<httplib::Server>()};
};

TEST_F(WebTest, ScriptsGetAndPostAndHearOfItInALaterFrame) {
  SetGlobal("site", site_.Url(""));
  // The field's value holds & and =, which would split it if it were not escaped. The file is
  // added after plain was posted and must not reach it. The file's bytes include a null and the
  // beginnings of a multipart boundary.
  Run(R"(
    local Request = Velto.WebRequest
    missing = Request.Get(site .. "/none", function(request) heard = request.status end)
    local form = Velto.WebForm()
    form:AddField("a b", "1&2=二")
    plain = Request.Post(site .. "/echo", form)
    form:AddFile("save", "\0\r\n--")
    parts = Request(site .. "/echo")
    parts:SetHeader("X-Token", "seen")
    parts:SetForm(form)
    parts:Send()
    expectError("sent already", parts.Send, parts)
    assert(not missing.isDone and not heard)
  )");
  FramesUntil("missing.isDone and plain.isDone and parts.isDone");
  // The second expected table is one shorter because plain.error must be nil. The answer's header
  // is asked for in another case than it was sent.
  Run(R"(
    expectEqual({heard, missing.error}, {404, "HTTP status 404"})
    expectEqual({plain.text, plain.progress, plain.error}, {"1&2=二", 1})
    expectEqual({parts.text, parts:GetResponseHeader("x-seen")}, {"\0\r\n--", "seen"})
  )");
}

TEST_F(WebTest, ADownloadStreamsToItsFileAndSinkWithProgress) {
  std::size_t pieces = 0;
  std::pair<std::uint64_t, std::uint64_t> progress;
  // The address redirects and the folder "new" does not exist yet. The lambdas refer to locals,
  // which is fine because Fetch returns only once the transfer is done.
  const TransferResult result =
      Fetch({.url = site_.Url("/go?to=/big"),
             .file = downloads_.PathOf("new/big"),
             .sink = [&](ByteView) { ++pieces; },
             .onProgress = [&](auto got, auto all) { progress = {got, all}; }});
  EXPECT_EQ(result.error, "");
  EXPECT_THAT(result.body, IsEmpty());
  // Compared inside EXPECT_TRUE so that a failure does not print megabytes.
  EXPECT_TRUE(ReadTextFile(downloads_.PathOf("new/big")) == kBig);
  EXPECT_GT(pieces, 1u);
  EXPECT_THAT(progress, testing::Pair(kBig.size(), kBig.size()));

  // The sink has nothing to receive here, but the file must be made all the same.
  Fetch({.url = site_.Url("/empty"), .file = downloads_.PathOf("empty")});
  EXPECT_EQ(ReadTextFile(downloads_.PathOf("empty")), "");
}

TEST_F(WebTest, EachFailureIsToldApartAndLeavesTheOldFileAlone) {
  using enum TransferFailure;
  const auto fullDisk = [](ByteView) {
    throw FileError("write", "pack", std::make_error_code(std::errc::no_space_on_device));
  };
  // /hang sends 4 bytes and then nothing, so it runs into the limit on the whole time or the one
  // on silence, whichever is set. A line break in a header's value would smuggle in a second
  // header. A file address is allowed when asked for directly, as in the last case, but not as the
  // target of a redirect.
  const std::pair<TransferOptions, TransferFailure> cases[] = {
      {{.url = site_.Url("/none")}, HttpStatus},
      {{.url = site_.Url("/cut")}, Network},
      {{.url = site_.Url("/hang"), .timeoutSeconds = 0.05f}, TimedOut},
      {{.url = site_.Url("/hang"), .stallSeconds = 0.05f}, Stalled},
      {{.url = site_.Url("/big"), .maxBytes = 1000}, TooLarge},
      {{.url = site_.Url("/big"), .sink = fullDisk}, DiskFull},
      {{.url = site_.Url("/big"), .httpsOnly = true}, BadAddress},
      {{.url = site_.Url("/big"), .headers = {{"A", "b\r\nC: d"}}}, BadAddress},
      {{.url = site_.Url("/go?to=file://" + folder_.PathOf("game.zip"))}, BadAddress},
      {{.url = site_.Url("/big", "ftp://127.0.0.1")}, BadAddress},
      {{.url = ""}, BadAddress},
      {{.url = "file://" + folder_.PathOf("none")}, NotFound},
  };
  downloads_.Write({{"file", "old"}});
  // The pair is copied, so the file can be filled in although the cases are const.
  for (auto [options, failure] : cases) {
    options.file = downloads_.PathOf("file");
    const TransferResult result = Fetch(options);
    EXPECT_EQ(result.failure, failure) << options.url << ": " << result.error;
    // The old file must be the only one: a partial download under another name would show up here.
    EXPECT_THAT(ListFiles(downloads_.GetPath()), ElementsAre("file"));
    EXPECT_EQ(ReadTextFile(options.file), "old");
  }
}

TEST_F(WebTest, AnAnswerCutOffInItsHeadersFailsAndLeavesTheOldFileAlone) {
  const Peer raw = Peer::ListenTcp();
  const std::string url = Format("http://127.0.0.1:{0}/", raw.GetPort());
  downloads_.Write({{"file", "old"}});
  // Neither answer reaches the blank line that ends the headers. The status 200 has arrived, yet
  // it must not count as success with an empty body.
  for (const char* answer : {"HTTP/1.1 200 OK\r\n", "HTTP/1.1 200 OK\r\nContent-Len"}) {
    const auto transfer = Transfer::Start({.url = url, .file = downloads_.PathOf("file")});
    // Accept waits for a connection, so the transfer has to be started before this.
    AnswerOnce(raw, answer);
    EXPECT_EQ(Await(transfer).failure, TransferFailure::Network) << answer;
    EXPECT_EQ(ReadTextFile(downloads_.PathOf("file")), "old");
  }
}

TEST_F(WebTest, CancellingAndTheEnginesEndStopATransferThatHangs) {
  bool heard = false;
  const auto start = [&] {
    auto transfer = Transfer::Start({.url = site_.Url("/hang"),
                                     .file = downloads_.PathOf("file"),
                                     .onDone = [&](const TransferResult&) { heard = true; }});
    // 4 of 8 bytes have come, so the transfer is known to be under way and stuck before the test
    // goes on.
    WaitUntil([&] { return transfer->GetProgress() == 0.5f; });
    return transfer;
  };
  const auto cancelled = start();
  const auto abandoned = start();
  cancelled->Cancel();
  EXPECT_EQ(Await(cancelled).failure, TransferFailure::Cancelled);
  EXPECT_FALSE(abandoned->IsDone());
  Transfer::AbortAll();
  // Read without waiting: when AbortAll returns, the transfers must have ended.
  EXPECT_EQ(abandoned->GetResult().failure, TransferFailure::Cancelled);
  EXPECT_FALSE(heard);
  // The half that had arrived must not stay behind on the disk.
  EXPECT_THAT(ListFiles(downloads_.GetPath()), IsEmpty());
}

TEST_F(WebTest, LocalAddressesReadFilesAndThePackage) {
  folder_.Write({{"a b.txt", "loose"}});
  // The space stands unescaped in the address.
  EXPECT_EQ(AsText(Fetch({.url = "file://" + folder_.PathOf("a b.txt")}).body), "loose");
  // The streaming path leads to the package's assets folder, so this reads assets/note.txt out of
  // the zip.
  EXPECT_EQ(AsText(Fetch({.url = Package::GetStreamingPath() + "/note.txt"}).body), "packed");
}

TEST_F(WebTest, OnlyATrustedCertificateForTheRightHostWillDoAndHttpsIsNeverLeft) {
  const Site secure(MakeSecureServer(folder_.PathOf("root.pem")));
  const auto failureOf = [&](std::string_view path, std::string_view origin = "https://localhost") {
    return Fetch({.url = secure.Url(path, origin)}).failure;
  };
  // The server's certificate is not among the roots yet.
  EXPECT_EQ(failureOf("/empty"), TransferFailure::Certificate);

  Application::Reset({.trustedRootFile = folder_.PathOf("root.pem")});
  // The redirect is relative and so stays on HTTPS.
  EXPECT_EQ(failureOf("/go?to=/big"), TransferFailure::None);
  // The same server and root, but the certificate names only localhost and not the numeric
  // address.
  EXPECT_EQ(failureOf("/empty", "https://127.0.0.1"), TransferFailure::Certificate);
  // The fixture's site speaks plain HTTP, which other tests may use directly, but a transfer begun
  // over HTTPS may not be led there.
  EXPECT_EQ(failureOf("/go?to=" + site_.Url("/empty")), TransferFailure::BadAddress);
}

TEST_F(WebTest, OnlyPagesAndStoresAreOpened) {
  // The address holds a space and characters special to a shell, and must come through unchanged
  // as one piece.
  EXPECT_TRUE(OpenUrl("https://example.org/a;b $(c)"));
  EXPECT_THAT(TakeLog(), testing::Contains(HasSubstr("https://example.org/a;b $(c)")));
  // In turn something a program could take for an option, a bare path, a file address, and a web
  // address with a line break inside.
  for (const char* url : {"--help", "/bin/sh", "file:///bin/sh", "https://a\nb"}) {
    EXPECT_FALSE(OpenUrl(url)) << url;
  }
}

}  // namespace
