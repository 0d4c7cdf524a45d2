#include "WebMapView.h"

#include <QDesktopServices>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

// The page and Leaflet travel inside the plugin.
static void initResources()
{
    Q_INIT_RESOURCE(map_page);
    Q_INIT_RESOURCE(map_leaflet);
}

namespace quelta::ui {
namespace {

const QString kPage = QStringLiteral("qrc:/map/index.html");
const QString kStatePrefix = QStringLiteral("quelta-map:");

// The page stays the map: links in it (the attribution's) open in the browser.
class MapPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        if (url.scheme() == QLatin1String("qrc"))
            return true;
        if (type == NavigationTypeLinkClicked && isMainFrame)
            QDesktopServices::openUrl(url);
        return false;
    }
};

} // namespace

WebMapView::WebMapView(QWidget *parent, const QString &product, std::function<void(const QString &state)> onState)
    : QWidget(parent), onState_(std::move(onState))
{
    initResources();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The tile servers ask to be told who is asking.
    profile_ = new QWebEngineProfile(this);
    profile_->setHttpUserAgent(product + QLatin1Char(' ') + profile_->httpUserAgent());
    web_ = new QWebEngineView(this);
    web_->setObjectName(QStringLiteral("WBMapa"));
    auto *page = new MapPage(profile_, web_);
    // The page's own files are local; the tiles it shows are not.
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    web_->setPage(page);
    web_->setContextMenuPolicy(Qt::NoContextMenu);
    connect(web_, &QWebEngineView::loadFinished, this, &WebMapView::pageLoaded);
    connect(web_, &QWebEngineView::titleChanged, this, &WebMapView::pageTitleChanged);
    layout->addWidget(web_);
    web_->setUrl(QUrl(kPage));
}

// The page goes before the profile it was made with.
WebMapView::~WebMapView()
{
    delete web_;
}

QWidget *WebMapView::webView()
{
    return web_;
}

void WebMapView::run(const QString &script)
{
    if (pageReady_)
        web_->page()->runJavaScript(script);
    else
        pendingScript_ = script;
}

void WebMapView::pageLoaded(bool ok)
{
    pageReady_ = ok;
    if (!ok)
        return;
    if (!pendingScript_.isEmpty())
        web_->page()->runJavaScript(pendingScript_);
    pendingScript_.clear();
}

void WebMapView::pageTitleChanged(const QString &title)
{
    if (title.startsWith(kStatePrefix) && onState_)
        onState_(title.mid(kStatePrefix.size()).section(QLatin1Char(':'), 0, 0));
}

WebMap *WebMapPlugin::createWebMap(QWidget *parent, const QString &product,
                                   std::function<void(const QString &state)> onState)
{
    return new WebMapView(parent, product, std::move(onState));
}

} // namespace quelta::ui
