/*
 * Tests web requests as game code uses them, from http and file addresses, with results read as
 * bytes, a texture or a sound. A request is started with Get and finishes while the headless app
 * runs frames, so the fixture alternates frames with short sleeps. Local servers supply replies,
 * and two socket helpers supply the failures: a port with no listener and a server that stays
 * silent. The tests then check the error text, the size cap, the stall timeout and disposal.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/WebContent.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing_support::LocalHttpServer;
using testing_support::PngBytes;

// A port that was free a moment ago: nothing listens there.
int ClosedPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which lets the system choose a free one.
    // getsockname then reads back which it was, and closing the socket makes later connections to
    // it fail.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

// Listens and never accepts: a connection opens into the backlog and no byte ever comes back.
class SilentServer {
public:
    // The socket is opened by the member initialiser below, which runs before this body. Binding
    // to port 0 again lets the system choose.
    SilentServer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(m_Socket, 4);
        ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
    }
    // The socket stays open until here. Closing it sooner would turn the silence into a connection
    // error, which is a different case.
    ~SilentServer() { ::close(m_Socket); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/"; }

private:
    int m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
    int m_Port = 0;
};

class WebRequestTest : public ::testing::Test {
protected:
    // Frames until the request is done, at most five seconds of them.
    void RunUntilDone(const WebRequest& request) {
        // The limit is real time and not frame time, because the transfer goes through real
        // sockets however quickly the frames run. Callers assert isDone, since this returns
        // quietly when time is up.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
            m_App.RunFrames(1);
            // The pause gives the transfer time to move on between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    testsupport::HeadlessApp m_App;
};

TEST_F(WebRequestTest, EachOutcomeReportsItsBodyOrItsErrorText) {
    LocalHttpServer server({{"/bytes", "hello bytes"}, {"/image.png", PngBytes()}});
    testing_support::TempFolder folder;
    const std::string localFile = folder.Write("clip.bin", "local bytes");
    struct Case {
        std::string url;
        std::string body;
        std::string error;
    };
    // A 404 keeps the server's body, "missing", along with its error, so a caller can read both. A
    // refused connection or scheme has no body.
    const std::vector<Case> cases = {
        {server.Url("/bytes"), "hello bytes", ""},
        {"file://" + localFile, "local bytes", ""},
        {server.Url("/nothing"), "missing", "HTTP 404"},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", "", "Couldn't connect to server"},
        {"ftp://127.0.0.1/x", "", "Unsupported protocol"},
    };
    for (const Case& c : cases) {
        std::shared_ptr<WebRequest> request = WebRequest::Get(c.url);
        RunUntilDone(*request);
        ASSERT_TRUE(request->isDone()) << c.url;
        EXPECT_EQ(std::string(request->bytes().begin(), request->bytes().end()), c.body) << c.url;
        EXPECT_EQ(request->error(), c.error) << c.url;
        // Progress ends at 1 for failures too, so a progress bar cannot tell success from failure.
        EXPECT_FLOAT_EQ(request->progress(), 1) << c.url;
    }
}

TEST_F(WebRequestTest, ABodyPastItsCapFailsTheRequestAndIsNotKept) {
    const std::string body(100000, 'b');
    LocalHttpServer server(std::map<std::string, std::string>{{"/big", body}});
    testing_support::TempFolder folder;
    const std::string localFile = "file://" + folder.Write("big.bin", body);
    struct Case {
        std::string url;
        std::int64_t cap;
        std::string error;
    };
    // The cap is inclusive: 100000 bytes pass a cap of 100000. It holds for local files as well as
    // for http.
    const Case cases[] = {
        {server.Url("/big"), 65536, "reply larger than 65536 bytes"},
        {localFile, 65536, "reply larger than 65536 bytes"},
        {server.Url("/big"), 100000, ""},
    };
    for (const Case& c : cases) {
        std::shared_ptr<WebRequest> request = WebRequest::Get(c.url, {}, c.cap);
        RunUntilDone(*request);
        ASSERT_TRUE(request->isDone()) << c.url;
        EXPECT_EQ(request->error(), c.error) << c.url;
        // Past the cap no part of the body is kept, so the size is zero and not 65536.
        EXPECT_EQ(request->bytes().size(), c.error.empty() ? body.size() : 0u) << c.url;
    }
}

TEST_F(WebRequestTest, AnImageBodyDecodesToATexture) {
    LocalHttpServer server({{"/image.png", PngBytes()}, {"/bytes", "not an image"}});
    std::shared_ptr<WebRequest> image = WebRequest::Get(server.Url("/image.png"));
    // No frame has run since Get, so the request cannot be done yet, and asking for the texture
    // early gives null.
    EXPECT_FALSE(image->isDone());
    EXPECT_EQ(image->texture(), nullptr);
    RunUntilDone(*image);
    std::shared_ptr<Texture2D> texture = image->texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->GetPixel32(0, 0).r, 255);
    std::shared_ptr<WebRequest> text = WebRequest::Get(server.Url("/bytes"));
    RunUntilDone(*text);
    // Bytes that are not an image give a null texture, although the transfer itself ended
    // normally.
    EXPECT_EQ(text->texture(), nullptr);
}

TEST_F(WebRequestTest, ASoundBodyDecodesToAClipOverHttpAndFromALocalFile) {
    // 500 samples in one channel at 1000 per second last 0.5 seconds, the length expected after
    // decoding.
    auto clip = AudioClip::FromSamples("tone", std::vector<std::int16_t>(500, 100), 1, 1000);
    const std::vector<std::uint8_t> wav = EncodeWav(*clip);
    const std::string wavText(wav.begin(), wav.end());
    LocalHttpServer server(std::map<std::string, std::string>{{"/tone.wav", wavText}, {"/bytes", "not a sound"}});
    testing_support::TempFolder folder;
    const std::string localFile = folder.Write("tone.wav", wavText);
    for (const std::string& url : {server.Url("/tone.wav"), "file://" + localFile}) {
        std::shared_ptr<WebRequest> request = WebRequest::Get(url);
        EXPECT_EQ(request->audioClip(), nullptr) << "nothing before it is done";
        RunUntilDone(*request);
        std::shared_ptr<AudioClip> decoded = request->audioClip();
        ASSERT_TRUE(decoded) << url;
        EXPECT_FLOAT_EQ(decoded->length(), 0.5f) << url;
        // The 16-bit sample value comes back exactly, so neither encoding nor decoding may rescale
        // it.
        EXPECT_EQ(decoded->data()[10], 100) << url;
    }
    // The first address delivers bytes that are no sound, the second fails with a 404. Both give a
    // null clip.
    for (const std::string& url : {server.Url("/bytes"), server.Url("/missing.wav")}) {
        std::shared_ptr<WebRequest> request = WebRequest::Get(url);
        RunUntilDone(*request);
        EXPECT_EQ(request->audioClip(), nullptr) << url;
    }
}

TEST_F(WebRequestTest, AServerThatNeverAnswersFailsTheRequestAfterTheStallTimeout) {
    SilentServer server;
    // The timeout is a setting shared by all requests and is taken up when one is started, so it
    // can go back to 30 right after Get. If the request read it later, it would wait 30 seconds
    // and outlast the five-second limit of RunUntilDone.
    WebRequest::SetStallTimeout(1);
    std::shared_ptr<WebRequest> request = WebRequest::Get(server.Url());
    WebRequest::SetStallTimeout(30);
    RunUntilDone(*request);
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->error().empty());
}

TEST_F(WebRequestTest, DisposeStopsARunningTransfer) {
    LocalHttpServer server(std::map<std::string, std::string>{{"/bytes", "hello"}});
    std::shared_ptr<WebRequest> request = WebRequest::Get(server.Url("/bytes"));
    request->Dispose();
    // Disposing ends the request at once, before any frame has run.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "aborted");
    // These frames give a late reply the chance to arrive. It must not fill the body of a disposed
    // request.
    m_App.RunFrames(2);
    EXPECT_TRUE(request->bytes().empty());
}

} // namespace
} // namespace engine
