/*
 * Stands in for the platform's adverts, social network, backend and share sheet, so that tests can
 * run without them. Each fake records what the game asked of it in public fields, and answers from
 * other public fields that a test sets. Answers with a callback go through after() rather than
 * straight to the caller, and mostly read their field when the callback runs, so a test can still
 * change it after the request.
 */
#pragma once

#include "engine/component.h"
#include "platform/ad_network.h"
#include "platform/backend.h"
#include "platform/share_sheet.h"
#include "platform/social_network.h"

namespace vendaro::test {

/// Remembers every advert that was asked for. None loads until a test says so.
struct FakeAds : AdNetwork {
    // Outlives its advert, so a test can look at an advert that the game has already destroyed.
    struct Record {
        AdFormat format;
        QString unit;
        AdEvents events;
        AdRequest request;
        bool isLoaded = false;
        bool isHidden = false;
        bool isDestroyed = false;
        int timesShown = 0;
    };

    // What the game owns: a thin view that writes to the record, even in its destructor. FakeAds
    // must therefore outlive the adverts it creates.
    struct Handle : Advert {
        explicit Handle(Record& made) : record(made) {}
        ~Handle() override { record.isDestroyed = true; }

        void load(const AdRequest& request) override { record.request = request; }
        bool isLoaded() const override { return record.isLoaded; }
        void hide() override { record.isHidden = true; }
        void show() override
        {
            // Showing uses the advert up: it counts as not loaded, and loadAll() passes over it
            // from then on.
            record.isLoaded = record.isHidden = false;
            ++record.timesShown;
        }

        Record& record;
    };

    std::unique_ptr<Advert> create(AdFormat format, const QString& unit, AdEvents events) override
    {
        // The arguments fill the first fields of Record in order, so reordering those fields
        // breaks this call. Each record has its own allocation, which keeps a handle's reference
        // valid when the vector grows.
        made.push_back(std::make_unique<Record>(format, unit, std::move(events)));
        return std::make_unique<Handle>(*made.back());
    }

    /// Lets every living advert finish loading.
    void loadAll()
    {
        for (const auto& record : made)
            record->isLoaded = !record->isDestroyed && record->timesShown == 0;
    }

    std::vector<std::unique_ptr<Record>> made;
};

struct FakeSocialNetwork : SocialNetwork, Component {
    using Component::Component;

    bool isOffered() const override { return offered; }
    // Derived from the stored callback, so it is true as soon as initialize() was given one,
    // before `done` has run.
    bool isInitialized() const override { return bool(setGameShown); }
    void activateApp() override { ++activations; }
    bool isLoggedIn() const override { return loggedIn; }
    void logOut() override { loggedIn = false; }

    void initialize(std::function<void()> done, std::function<void(bool)> onGameShown) override
    {
        setGameShown = std::move(onGameShown);
        after(0, std::move(done));
    }

    void logIn(const QStringList& permissions, std::function<void(const QString&)> done) override
    {
        askedPermissions = permissions;
        after(0, [this, done] {
            // Set before `done`, so that the handler sees the new state. An empty loginError means
            // success; with an error the player ends up logged out.
            loggedIn = loginError.isEmpty();
            done(loginError);
        });
    }

    void get(const QString& path, std::function<void(const QJsonObject&)> handler) override
    {
        askedPaths.append(path);
        // Every path gets the same profile; a test tells requests apart by askedPaths.
        after(0, [this, handler] { handler(profile); });
    }

    bool offered = false;
    bool loggedIn = false;
    QString loginError;
    QJsonObject profile;
    int activations = 0;
    QStringList askedPermissions;
    QStringList askedPaths;
    std::function<void(bool)> setGameShown;
};

struct FakeBackend : Backend, Component {
    using Component::Component;

    void enableAnalytics() override { collectsAnalytics = true; }
    void subscribeToPushMessages(TextHandler /*handler*/) override {}
    void setDatabaseUrl(const QString& /*url*/) override {}

    void checkDependencies(std::function<void(bool)> handler) override
    {
        after(0, [this, handler] { handler(available); });
    }

    void logEvent(const QString& name, const QString& parameter, const QVariant& value) override
    {
        // Kept as one line of text: name "a", parameter "b" and value 3 give "a b=3".
        events.append(name + ' ' + parameter + '=' + value.toString());
    }

    void subscribeToPushToken(TextHandler handler) override
    {
        // Without a token the handler is never called. The check happens on subscribing, so a test
        // has to set the token before that.
        if (!pushToken.isEmpty())
            after(0, [this, handler] { handler(pushToken); });
    }

    void readOnce(const QString& /*path*/, std::function<void(const Snapshot&)> handler) override
    {
        // Counts the request at once, while the snapshot is delivered only after `latency`.
        ++reads;
        after(latency, [this, handler] { handler(snapshot); });
    }

    /// A test presses buttons without touching the screen, so by default it never counts as idle.
    Snapshot snapshot = QJsonObject{{"DelayTime", 1e9}};
    double latency = 0;
    bool available = true;
    QString pushToken;
    bool collectsAnalytics = false;
    int reads = 0;
    QStringList events;
};

struct FakeShareSheet : ShareSheet {
    bool isInstalled(const QString& name) const override { return installed.contains(name); }
    void share(const SharedItem& item) override { shared.push_back(item); }

    QString saveScreenshot(const QString& fileName) override
    {
        ++screenshots;
        // Only the path is made up; no file is written.
        return "cache/" + fileName;
    }

    QStringList installed;
    int screenshots = 0;
    std::vector<SharedItem> shared;
};

} // namespace vendaro::test
