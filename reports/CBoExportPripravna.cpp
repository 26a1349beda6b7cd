#include "reports/CBoExportPripravna.h"

#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kExportNelzeUlozit = 43007;

} // namespace

CBoExportPripravna::CBoExportPripravna(QString slozka, const QString& podslozka)
    : m_slozka(std::move(slozka)),
      m_zaklad(
          QDir::cleanPath(podslozka.isEmpty() ? m_slozka : QDir(m_slozka).filePath(podslozka))),
      m_pripravna(m_slozka)
{
}

QString CBoExportPripravna::Cesta(const QString& relativni)
{
    if (!m_otevrena) {
        // The folder the clerk chose; what lies below it is opened by the private folder.
        if (!QDir().mkpath(m_slozka)) {
            nezdar({});
            return {};
        }
        // Opening takes away first what the folders of killed runs left there.
        if (!m_pripravna.Open()) {
            nezdar(m_pripravna.ErrorString());
            return {};
        }
        m_otevrena = true;
    }
    // The private folder holds files only: each staged under its number, which keeps two
    // files of one name in different subfolders apart, and its own name for its extension.
    const QString nazev =
        QString::number(m_soubory.size()) + QLatin1Char('-') + QFileInfo(relativni).fileName();
    m_soubory.emplace_back(nazev, QDir(m_zaklad).filePath(relativni));
    return m_pripravna.FilePath(nazev);
}

bool CBoExportPripravna::Presunout()
{
    if (m_soubory.empty())
        return true;
    // Only the files of the names this run wrote are replaced: whatever else lies in the tree,
    // also of names like these, is not this run's to remove.
    if (!m_pripravna.Commit(m_soubory)) {
        nezdar(m_pripravna.ErrorString());
        return false;
    }
    return true;
}

void CBoExportPripravna::nezdar(const QString& duvod)
{
    m_chyba = platform::formatPrintf(platform::tr(kExportNelzeUlozit),
                                     {QDir::toNativeSeparators(m_zaklad)});
    if (!duvod.isEmpty())
        m_chyba += QLatin1Char('\n') + duvod;
}
