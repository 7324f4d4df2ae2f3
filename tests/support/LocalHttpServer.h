/*
 * Accepts connections on a background thread and answers them one at a time, closing each after a
 * single reply. The constructor binds and listens before it starts the thread, so a client can
 * connect as soon as the object exists. Serve waits for clients and hands each to Answer, which
 * reads the request, records it and sends the reply. The test's thread and the server's share the
 * count, drop and last-body maps under one mutex; the canned bodies are not changed after
 * construction and are read without it.
 */
#pragma once
// Serves canned bodies by path on 127.0.0.1 from its own thread, 404 for any other path, and
// counts the requests per path and keeps the body of the latest request per path. A
// "Range: bytes=N-" request gets the rest of the body from N with status 206. A path can be
// made to break its next replies half way through the body. It stops when destroyed or after
// ten seconds, whichever comes first.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace testing_support {

class LocalHttpServer {
public:
    explicit LocalHttpServer(std::map<std::string, std::string> bodies) : m_Bodies(std::move(bodies)) {
        m_Listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The address asks for port 0, so the system picks a free one and getsockname reads it
        // back for Url. Parallel tests therefore don't compete for a fixed port.
        if (::bind(m_Listen, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_Listen, 8) != 0 ||
            ::getsockname(m_Listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("test server could not listen");
        m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // The flag must be set before the join, or the join would last until the deadline. The
        // socket is closed only after the thread has ended, so it never polls a closed descriptor.
        m_Stop = true;
        m_Thread.join();
        ::close(m_Listen);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }
    // The next `times` replies for the path announce the whole body, send half of it and
    // close the connection.
    void DropHalfWay(const std::string& path, int times = 1) {
        // Replaces what is left of an earlier call rather than adding to it; 0 cancels pending
        // drops.
        std::lock_guard<std::mutex> guard(m_CountLock);
        m_DropsLeft[path] = times;
    }
    // Empty both for a path not requested yet and for a request without a body; RequestCount tells
    // the two apart.
    std::string LastBody(const std::string& path) const {
        std::lock_guard<std::mutex> guard(m_CountLock);
        auto found = m_LastBodies.find(path);
        return found == m_LastBodies.end() ? "" : found->second;
    }
    int RequestCount(const std::string& path) const {
        std::lock_guard<std::mutex> guard(m_CountLock);
        auto found = m_Requests.find(path);
        return found == m_Requests.end() ? 0 : found->second;
    }

private:
    void Serve() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!m_Stop && std::chrono::steady_clock::now() < deadline) {
            pollfd waiting{m_Listen, POLLIN, 0};
            // The 50 ms limit lets the loop look at the stop flag and the deadline again while no
            // client comes.
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int client = ::accept(m_Listen, nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            ::close(client);
        }
    }
    // A client that sends nothing for a second, or closes early, gets no reply and its request is
    // not counted.
    void Answer(int client) {
        std::string request;
        char buffer[1024];
        // A request may arrive in pieces, so reading goes on until the blank line that ends the
        // headers; the last piece may already hold part of the body.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd waiting{client, POLLIN, 0};
            if (::poll(&waiting, 1, 1000) <= 0) return;
            const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        // The path lies between the first two spaces: "GET /a HTTP/1.1" gives start 4 and "/a". A
        // query string stays part of it and must match the key in the bodies.
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        const std::size_t headerEnd = request.find("\r\n\r\n") + 4;
        const std::size_t lengthAt = request.find("\r\nContent-Length: ");
        // A header that isn't found gives npos, which is not below headerEnd, so the length is 0;
        // the same test ignores a match inside the body. The 18 skips the searched text itself.
        const std::size_t length = lengthAt < headerEnd ? std::stoul(request.substr(lengthAt + 18)) : 0;
        while (request.size() < headerEnd + length) {
            pollfd waiting{client, POLLIN, 0};
            if (::poll(&waiting, 1, 1000) <= 0) return;
            const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        bool drop = false;
        {
            // Recorded before the reply is sent, so a client holding its reply finds its request
            // already counted. Unknown paths are counted too.
            std::lock_guard<std::mutex> guard(m_CountLock);
            ++m_Requests[path];
            m_LastBodies[path] = request.substr(headerEnd, length);
            if (auto left = m_DropsLeft.find(path); left != m_DropsLeft.end() && left->second > 0) {
                --left->second;
                drop = true;
            }
        }
        auto found = m_Bodies.find(path);
        std::string body = found != m_Bodies.end() ? found->second : "missing";
        std::string status = found != m_Bodies.end() ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found";
        const std::size_t range = request.find("\r\nRange: bytes=");
        if (found != m_Bodies.end() && range != std::string::npos) {
            // Only the start of the range is used. For a body of 10 bytes, "bytes=4-" sends the
            // last 6 with "bytes 4-9/10"; a start of 10 or more falls through to the whole body
            // with status 200.
            const std::size_t from = std::stoul(request.substr(range + 15));
            if (from < body.size()) {
                status = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + std::to_string(from) + "-" +
                         std::to_string(body.size() - 1) + "/" + std::to_string(body.size());
                body = body.substr(from);
            }
        }
        const std::string head =
            status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
        // The header still announces the full length, so a dropped reply of 10 bytes carries 5 and
        // the client sees the connection end early. A drop halves the ranged part when there is
        // one. MSG_NOSIGNAL keeps a client that has gone away from raising SIGPIPE in the test
        // process.
        const std::string reply = head + (drop ? body.substr(0, body.size() / 2) : body);
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    std::map<std::string, std::string> m_Bodies;
    int m_Listen = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
    // Guards the three maps below; mutable so that the const queries can lock it.
    mutable std::mutex m_CountLock;
    std::map<std::string, int> m_Requests;
    std::map<std::string, int> m_DropsLeft;
    std::map<std::string, std::string> m_LastBodies;
};

} // namespace testing_support
