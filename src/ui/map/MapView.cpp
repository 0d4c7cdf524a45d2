#include "ui/map/MapView.h"

#include "core/base/Version.h"
#include "core/session/MapScreen.h"
#include "ui/map/MapPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPluginLoader>
#include <QStackedLayout>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace quelta::ui {

MapView::MapView(MapScreen &screen, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PMapa"));
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    blank_ = new QWidget(this);
    stack_->addWidget(blank_);
    offlineLabel_ = new QLabel(this);
    offlineLabel_->setObjectName(QStringLiteral("LMapaSinConexion"));
    offlineLabel_->setAlignment(Qt::AlignCenter);
    offlineLabel_->setWordWrap(true);
    QFont font = offlineLabel_->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(true);
    offlineLabel_->setFont(font);
    stack_->addWidget(offlineLabel_);
    retranslateUi();

    connect(&screen, &MapScreen::shown, this, &MapView::showMarker);
    connect(&screen, &MapScreen::offline, this, &MapView::showOffline);
}

// The plugin's widget is a child, gone before the plugin's code could be.
MapView::~MapView() = default;

void MapView::prepareApplication()
{
    // The web engine's compositor shares the window's OpenGL contexts; it must be said before the
    // application exists, although the engine comes later with the plugin.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#ifdef Q_OS_UNIX
    // Chromium refuses its sandbox to root; without this the map would stay blank there.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

QString MapView::pluginFile()
{
    const QString name = QFileInfo(QStringLiteral(QUELTA_MAP_PLUGIN_FILE)).fileName();
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    return QFileInfo::exists(beside) ? beside : QStringLiteral(QUELTA_MAP_PLUGIN_FILE);
}

QString MapView::showScript(const MapMarker &marker, const QString &tilesUrl)
{
    const QJsonObject place{{QStringLiteral("latitude"), marker.latitude},
                            {QStringLiteral("longitude"), marker.longitude},
                            {QStringLiteral("zoom"), kMapZoom},
                            {QStringLiteral("title"), marker.title},
                            {QStringLiteral("popup"), marker.popupHtml},
                            {QStringLiteral("tiles"), tilesUrl}};
    return QStringLiteral("QueltaMap.show(%1);")
        .arg(QString::fromUtf8(QJsonDocument(place).toJson(QJsonDocument::Compact)));
}

bool MapView::isOffline() const
{
    return stack_->currentWidget() == offlineLabel_;
}

QWidget *MapView::webView() const
{
    return web_ ? web_->webView() : nullptr;
}

bool MapView::pageReady() const
{
    return web_ && web_->pageReady();
}

void MapView::showMarker(const MapMarker &marker)
{
    if (!web_ && !loadWebMap()) {
        showOffline();
        return;
    }
    stack_->setCurrentWidget(web_->widget());
    web_->run(showScript(marker, tilesUrl_));
}

void MapView::showOffline()
{
    stack_->setCurrentWidget(offlineLabel_);
}

// A program installed without its plugin shows the label, with the reason, instead of a map.
bool MapView::loadWebMap()
{
    QPluginLoader loader(pluginFile());
    auto *plugin = qobject_cast<MapPlugin *>(loader.instance());
    if (!plugin) {
        pluginError_ = loader.errorString();
        qWarning("quelta: the map plugin could not be loaded: %s", qPrintable(pluginError_));
        retranslateUi();
        return false;
    }
    web_ = plugin->createWebMap(this, QStringLiteral("Quelta/%1").arg(kProgramVersion),
                                [this](const QString &state) { pageStateChanged(state); });
    stack_->addWidget(web_->widget());
    return true;
}

void MapView::pageStateChanged(const QString &state)
{
    if (state == QLatin1String("offline"))
        showOffline();
    else if (state == QLatin1String("online") && web_)
        stack_->setCurrentWidget(web_->widget());
}

void MapView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void MapView::retranslateUi()
{
    // Without its plugin the map is as unavailable as without internet; the loader's reason follows.
    const QString text = tr("Mapa no disponible sin conexión a internet");
    offlineLabel_->setText(pluginError_.isEmpty() ? text : text + QLatin1Char('\n') + pluginError_);
}

} // namespace quelta::ui
