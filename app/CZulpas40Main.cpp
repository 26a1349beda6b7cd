#include "app/CZulpas40Main.h"

#include "platform/StringTable.h"

#include <QMdiArea>

namespace {
constexpr int kIdsAppTitle = 57344;
}

CZulpas40Main::CZulpas40Main(QWidget* parent)
    : QMainWindow(parent), m_mdiArea(new QMdiArea(this))
{
    setWindowTitle(platform::tr(kIdsAppTitle));
    setCentralWidget(m_mdiArea);
    resize(1024, 720);
}
