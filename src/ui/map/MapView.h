#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QStackedLayout;

namespace quelta {
class MapScreen;
struct MapMarker;
}

namespace quelta::ui {

class WebMap;

// PMapa: the device on an OpenStreetMap map (the page and Leaflet travel inside the map plugin), or
// "no map without internet" when the core finds no internet or the page gets no tiles. The plugin,
// and the web engine with it, is loaded with the first marker, so that a window whose map is never
// opened does not pay for it.
class MapView : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *kOsmTiles = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";

    explicit MapView(MapScreen &screen, QWidget *parent = nullptr);
    ~MapView() override;

    // Before the QApplication exists: what the web engine needs from the process.
    static void prepareApplication();
    // The map plugin: beside the program, else where the build made it.
    static QString pluginFile();

    // The JavaScript call that places a marker; its texts travel as JSON data.
    static QString showScript(const MapMarker &marker, const QString &tilesUrl);

    // Where tiles come from ({z}/{x}/{y} in Leaflet's form); tests point it at a local address.
    void setTilesUrl(const QString &url) { tilesUrl_ = url; }
    bool isOffline() const;
    // The web view (a QWebEngineView), once a marker has been shown.
    QWidget *webView() const;
    // The page has loaded and holds the last marker.
    bool pageReady() const;

public slots:
    void showMarker(const quelta::MapMarker &marker);
    void showOffline();

protected:
    void changeEvent(QEvent *event) override;

private:
    bool loadWebMap();
    void pageStateChanged(const QString &state);
    void retranslateUi();

    QStackedLayout *stack_ = nullptr;
    QWidget *blank_ = nullptr;
    QLabel *offlineLabel_ = nullptr;
    WebMap *web_ = nullptr;
    QString pluginError_; // why the plugin could not be loaded
    QString tilesUrl_ = QString::fromLatin1(kOsmTiles);
};

} // namespace quelta::ui
