// The stand-in's web site on 127.0.0.1: the operator's pages and, under
// /control/, the test hook. Requests arrive on the HTTP library's threads and
// are answered on the Qt main thread, where the stand-in's state lives.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace cardroom::standin {

class Standin;

class WebSite {
public:
    explicit WebSite(Standin& standin);
    ~WebSite();  // stops serving and waits for the threads

    // Binds 127.0.0.1:port (0 takes a free port) and starts serving.
    bool Start(int port, std::string& error);
    int Port() const { return port_; }

private:
    void Route();
    // Runs `work` on the main thread and waits for it; false when the site stops first.
    template <class Work>
    bool OnMain(Work work);
    void Sleep(std::chrono::milliseconds delay);

    Standin& standin_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex sleepMutex_;
    std::condition_variable sleepWake_;
};

}  // namespace cardroom::standin
