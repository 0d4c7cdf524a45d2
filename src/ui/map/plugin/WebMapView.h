#pragma once

#include "ui/map/MapPlugin.h"

#include <QObject>
#include <QWidget>

class QWebEngineProfile;
class QWebEngineView;

namespace quelta::ui {

// The page in a web view with a profile of its own, kept in memory.
class WebMapView : public QWidget, public WebMap
{
public:
    WebMapView(QWidget *parent, const QString &product, std::function<void(const QString &state)> onState);
    ~WebMapView() override;

    QWidget *widget() override { return this; }
    QWidget *webView() override;
    void run(const QString &script) override;
    bool pageReady() const override { return pageReady_; }

private:
    void pageLoaded(bool ok);
    void pageTitleChanged(const QString &title);

    QWebEngineProfile *profile_ = nullptr;
    QWebEngineView *web_ = nullptr;
    std::function<void(const QString &state)> onState_;
    bool pageReady_ = false;
    QString pendingScript_; // the marker waiting for the page to load
};

class WebMapPlugin : public QObject, public MapPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QueltaMapPlugin_iid)
    Q_INTERFACES(quelta::ui::MapPlugin)
public:
    WebMap *createWebMap(QWidget *parent, const QString &product,
                         std::function<void(const QString &state)> onState) override;
};

} // namespace quelta::ui
