/*
 * Replaces the clock and the platform services with objects that a test controls. A single
 * FakeHost implements all the services, so their records and the one failing call sit in one
 * place. Permission questions, encoding jobs and advert events do not resolve by themselves: they
 * wait until a test calls answer, finishEncoding or report. Time moves only when a test adds to
 * elapsed.
 */
#pragma once

#include <deque>
#include <map>
#include <stdexcept>

#include "platform/Platform.h"

namespace velmira {

struct FakeClock : Clock {
    std::chrono::milliseconds elapsed{0};

    Seconds now() const override { return elapsed; }
    std::chrono::milliseconds sinceEpoch() const override {
        // Both clocks share elapsed, so a wait moves timers and time stamps together, and the
        // fixed start keeps names built from the time repeatable.
        return std::chrono::milliseconds(1'700'000'000'000) + elapsed;
    }
};

// Every other service of a host. It records what it is asked, and fails the call named in `failing`.
struct FakeHost : Log, Audio, Files, Camera, PngEncoder, Adverts, Extensions, Browser, Lifecycle {
    std::string failing;
    std::vector<std::string> lines, played, written, extensionCalls, opened;
    // The latest music channel, kept so that a test can fire its onComplete. A failed play leaves
    // the previous one here.
    std::shared_ptr<SoundChannel> music;
    double volume = 1;
    std::deque<std::function<void(bool)>> questions;
    std::deque<std::shared_ptr<EncodingJob>> jobs;
    std::function<void()> onCapture = [] {};
    std::map<AdEvent::Kind, std::function<void(const AdEvent&)>> adListeners;
    bool adLoaded = false;
    int adLoads = 0;
    int adShows = 0;
    bool hasQuit = false;

    struct FakeSound : Sound {
        FakeSound(FakeHost& host, std::string name) : host(host), name(std::move(name)) {}
        std::shared_ptr<SoundChannel> play() override {
            // Recorded before the failure check, so an attempt that yields no channel still shows
            // up in played.
            host.played.push_back(name);
            if (host.failing == "channel") return nullptr;
            auto channel = std::make_shared<SoundChannel>();
            if (name == "bgMusic") host.music = channel;
            return channel;
        }
        FakeHost& host;
        std::string name;
    };

    struct FakeContext : ExtensionContext {
        explicit FakeContext(FakeHost& host) : host(host) {}
        void call(const std::string& function, const std::vector<std::string>& arguments) override {
            // Keeps the function and its first argument only, and does so before mayFail, so a
            // failing call is recorded as well.
            host.extensionCalls.push_back(arguments.empty() ? function : function + " " + arguments.front());
            host.mayFail(function);
        }
        FakeHost& host;
    };

    void mayFail(const std::string& call) const {
        if (failing == call) throw std::runtime_error(call + " failed");
    }

    void answer(bool granted) {
        // The question leaves the queue before it is called, so a reply that asks again finds the
        // queue without it. There must be a question waiting, as front on an empty deque is
        // undefined.
        const auto question = std::move(questions.front());
        questions.pop_front();
        question(granted);
    }

    void finishEncoding() {
        // The job stays at the front until its callback returns, which keeps it alive meanwhile. A
        // job started by the callback goes to the back, so pop_front still removes the finished
        // one.
        jobs.front()->onComplete({1, 2, 3});
        jobs.pop_front();
    }

    void report(const AdEvent& event) {
        // An event that nobody listens for is dropped.
        if (adListeners.contains(event.kind)) adListeners.at(event.kind)(event);
    }

    void write(const std::string& line) override { lines.push_back(line); }
    std::unique_ptr<Sound> load(const std::string& name, Kind) override {
        return std::make_unique<FakeSound>(*this, name);
    }
    void setGlobalTransform(SoundTransform transform) override { volume = transform.volume; }
    std::filesystem::path documentsFolder() const override { return "/documents"; }
    void requestPermission(const std::filesystem::path&, std::function<void(bool)> reply) override {
        mayFail("permission");
        questions.push_back(std::move(reply));
    }
    void write(const std::filesystem::path& file, std::span<const std::uint8_t>) override {
        mayFail("write");
        // Reached only if the write did not fail, so written lists successes, unlike
        // extensionCalls.
        written.push_back(file.string());
    }
    Bitmap capture(int width, int height) override {
        // Runs at the moment of capture, letting a test see which clips would be in the picture.
        // The bitmap returned has a size but no pixels.
        onCapture();
        return {width, height, {}};
    }
    std::shared_ptr<EncodingJob> encodeAsync(Bitmap) override {
        mayFail("encode");
        // The caller and the queue share the job, so a test can read its settings and complete it
        // later.
        return jobs.emplace_back(std::make_shared<EncodingJob>());
    }
    void initialise(Clip&, const std::string&) override { mayFail("initialise"); }
    void initialiseInterstitial(const std::string&) override {}
    void loadInterstitial(const AdRequest&) override {
        mayFail("load");
        ++adLoads;
    }
    bool isInterstitialLoaded() override {
        mayFail("isLoaded");
        return adLoaded;
    }
    void showInterstitial() override {
        mayFail("show");
        ++adShows;
    }
    void listen(AdEvent::Kind kind, std::function<void(const AdEvent&)> handler) override {
        // One handler for each kind: a later one replaces the earlier.
        adListeners[kind] = std::move(handler);
    }
    std::unique_ptr<ExtensionContext> createContext(const std::string& id, const std::string&) override {
        // An unexpected id gets the same null as a failing extension.
        if (failing == "extension" || id != "com.zarn.ane.refreshgallery") return nullptr;
        return std::make_unique<FakeContext>(*this);
    }
    void open(const std::string& url, const std::string&) override { opened.push_back(url); }
    void quit() override { hasQuit = true; }
};

}  // namespace velmira
