#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>

class QWidget;

namespace quelta::ui {

// The web map inside the map plugin: the bundled page with Leaflet in the web engine. The plugin is
// a library of its own, loaded when the map is first shown, so that the program does not map the
// web engine at start for a screen few open.
class WebMap
{
public:
    virtual ~WebMap() = default;
    // The widget to place (its parent owns it) and the web view inside it ("WBMapa").
    virtual QWidget *widget() = 0;
    virtual QWidget *webView() = 0;
    // Runs the script once the page has loaded; of the scripts sent before that, only the last runs.
    virtual void run(const QString &script) = 0;
    virtual bool pageReady() const = 0;
};

class MapPlugin
{
public:
    virtual ~MapPlugin() = default;
    // product: the program's name and version, told to the tile servers. onState gets the page's
    // word on its tiles: "online" once they arrive, "offline" when they fail.
    virtual WebMap *createWebMap(QWidget *parent, const QString &product,
                                 std::function<void(const QString &state)> onState) = 0;
};

} // namespace quelta::ui

#define QueltaMapPlugin_iid "org.quelta.MapPlugin/1"
Q_DECLARE_INTERFACE(quelta::ui::MapPlugin, QueltaMapPlugin_iid)
