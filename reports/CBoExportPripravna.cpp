#include "reports/CBoExportPripravna.h"

#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxt.h"
#include "reports/CBoZaznamSady.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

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

QString CBoExportPripravna::CestaUrednika(const QString& pripravena) const
{
    // Each staged name is unique by its running number, and the file asked for is mostly the
    // one staged last.
    const QString nazev = QFileInfo(pripravena).fileName();
    for (auto it = m_soubory.rbegin(); it != m_soubory.rend(); ++it)
        if (it->first == nazev)
            return it->second;
    return {};
}

void CBoExportPripravna::ZahoditPosledni()
{
    if (!m_soubory.empty())
        m_soubory.pop_back();
}

bool CBoExportPripravna::Presunout()
{
    // Only the files of the names this run wrote are replaced: whatever else lies in the tree,
    // also of names like these, is not this run's to remove.
    return presunout(m_soubory, {});
}

bool CBoExportPripravna::NahraditSadu(const std::function<bool(const QString&)>& smi)
{
    if (m_soubory.empty())
        return true;
    const CBoZaznamSady zaznam(m_zaklad);
    const QDir koren = QFileInfo(zaznam.Cesta()).dir();
    std::vector<std::pair<QString, QString>> obsah;
    QStringList nove;
    for (const auto& [nazev, cil] : m_soubory) {
        nove.append(koren.relativeFilePath(cil));
        obsah.emplace_back(nove.back(), m_pripravna.FilePath(nazev));
    }
    const QString predpona = QFileInfo(m_zaklad).fileName() + QLatin1Char('/');
    std::vector<platform::PrivateFolder::Removal> odebrat;
    for (platform::PrivateFolder::Removal& soubor :
         zaznam.Zbyle(nove, [&predpona](const QString& n) { return n.startsWith(predpona); })) {
        // The file's own mark, not what this process may do: an administrator may write any.
        const QFileInfo info(soubor.path);
        if (info.isFile() && !(info.permissions() & QFileDevice::WriteOwner) && !smi(soubor.path))
            continue;
        odebrat.push_back(std::move(soubor));
    }
    const QString zde = QStringLiteral("zaznam");
    if (const QString chyba = CBoZaznamSady::Zapsat(m_pripravna, zde, obsah); !chyba.isEmpty()) {
        nezdar(chyba);
        return false;
    }
    std::vector<std::pair<QString, QString>> soubory = m_soubory;
    soubory.emplace_back(zde, zaznam.Cesta());
    return presunout(soubory, odebrat);
}

bool CBoExportPripravna::presunout(const std::vector<std::pair<QString, QString>>& soubory,
                                   const std::vector<platform::PrivateFolder::Removal>& odebrat)
{
    if (soubory.empty())
        return true;
    // A name the clerk gave that is an open data set's database: nothing of the run is put in.
    for (const auto& soubor : soubory)
        if (const QString sada = CBoExportTxt::OtevrenaSada(soubor.second); !sada.isEmpty()) {
            nezdar(sada);
            return false;
        }
    if (!m_pripravna.Commit(soubory, odebrat)) {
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
