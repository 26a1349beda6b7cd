// Organisations in combo boxes and lists.

#include "common/CAoAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/CItemSink.h"
#include "common/CListRowSink.h"
#include "db/CDaoZulpasData.h"
#include "db/DataServiceHelpers.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "platform/StringTable.h"

#include <QStringList>
#include <map>
#include <vector>

namespace {

enum class Sloupec
{
    Nazev,
    Misto,
    Ico,
    Zkratka,
    Stat,
};

// The columns of the organisation list by the kind it shows.
std::vector<Sloupec> SloupceSeznamu(quint8 druh)
{
    using enum Sloupec;
    switch (druh) {
    case 0:
    case 4:
    case 6:
    case 7:
    case 9:
    case 11:
        return {Nazev, Misto};
    case 2:
    case 5:
        return {Ico, Zkratka, Nazev, Misto};
    case 8:
        return {Nazev, Misto, Ico};
    case 12:
        return {Ico, Nazev, Stat, Misto};
    default: // 1, 3, 10 and 13 to 255
        return {Ico, Nazev, Misto};
    }
}

QString RazeniSeznamu(quint8 druh)
{
    switch (druh) {
    case 2:
    case 3:
    case 5:
        return QStringLiteral("ico_kod,nazev,misto");
    case 4:
        return QStringLiteral("nazev,misto");
    default:
        return QStringLiteral("druh,nazev,misto");
    }
}

int Obrazek(const std::map<quint8, int>& obrazky, quint8 druh)
{
    const auto found = obrazky.find(druh);
    return found == obrazky.end() ? -1 : found->second;
}

// Writes one row: the first text with the organisation's id and image, then the others.
// False when the list refused a cell.
bool VlozRadek(CListRowSink* list, const QStringList& texty, qint32 org, int obrazek)
{
    const int radek =
        SetListItem(list, list ? list->RowCount() : 0, 0, texty.value(0), org, obrazek);
    if (radek < 0)
        return false;
    for (int sloupec = 1; sloupec < texty.size(); ++sloupec) {
        if (SetListItem(list, radek, sloupec, texty[sloupec]) == 0)
            return false;
    }
    return true;
}

// The place the lists show for an organisation. A health insurer's place is its branch, the
// town of the address its form keeps: the insurers a new firm gets all carry the firm's own
// place in `misto`. Other kinds, and an insurer whose address names no town, show `misto`.
QString MistoOrganizace(CDaoZulpasDataFirma& data, qint32 firma, const CDaoOrganizace& rs)
{
    if (rs.m_druh == CAoOrganizace::kZdravotniPojistovna)
        if (const QString obec = data.LoadAdresaOrg(firma, rs.m_org_id).obec.trimmed();
            !obec.isEmpty())
            return obec;
    return rs.m_misto;
}

void PridejDoComba(CItemSink* combo, const CDaoOrganizace& rs, const QString& misto)
{
    QString text = u'(' + rs.m_ico_kod + QStringLiteral(") ") + rs.m_nazev;
    if (!misto.isEmpty())
        text += u' ' + misto;
    AddComboItemTextLong(combo, text, rs.m_org_id);
}

} // namespace

int CDaoZulpasDataFirma::FillOrganizaceCombo(CItemSink* combo, qint32 firma, quint8 druh,
                                             const QString& ico, bool potlacit)
{
    ComboResetContent(combo);
    int pocet = 0;
    CDaoOrganizace rs(&GetDatabase());
    if (!potlacit) {
        // A bank list that would hold the blank row alone tells where banks are entered:
        // the blank row keeps its leading text, so a choice found by it still finds it.
        bool bezBank = false;
        if (druh == kDruhOrgBanka) {
            OpenByFirmaDruh(rs, firma, druh);
            bezBank = rs.IsEOF();
        }
        AddComboItemTextLong(
            combo,
            platform::StringTables::compiled().text(bezBank ? kTextNezadanoBanky : kTextNezadano),
            0);
    }
    if (!ico.isEmpty()) {
        OpenOrganizaceByIco(rs, firma, druh, ico);
        for (; !rs.IsEOF(); rs.MoveNext(), ++pocet)
            PridejDoComba(combo, rs, MistoOrganizace(*this, firma, rs));
    }
    if (!potlacit) {
        OpenOrganizaceOtherIco(rs, firma, druh, ico);
        for (; !rs.IsEOF(); rs.MoveNext())
            PridejDoComba(combo, rs, MistoOrganizace(*this, firma, rs));
    }
    return pocet;
}

int CDaoZulpasDataFirma::FillOrganizaceList(CListRowSink* list,
                                            const std::map<quint8, int>& obrazky, qint32 firma,
                                            quint8 druh, QString* icoFiltr)
{
    if (icoFiltr)
        icoFiltr->remove(u' ');
    const std::vector<Sloupec> sloupce = SloupceSeznamu(druh);
    CDaoOrganizace rs(&GetDatabase());
    OpenByFirmaDruh(rs, firma, druh, RazeniSeznamu(druh));
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (icoFiltr && !icoFiltr->isEmpty() && rs.m_ico_kod != *icoFiltr)
            continue;
        QStringList texty;
        for (Sloupec sloupec : sloupce) {
            switch (sloupec) {
            case Sloupec::Nazev:
                texty.append(rs.m_nazev);
                break;
            case Sloupec::Misto:
                texty.append(MistoOrganizace(*this, firma, rs));
                break;
            case Sloupec::Ico:
                texty.append(rs.m_ico_kod);
                break;
            case Sloupec::Zkratka:
                texty.append(rs.m_zkratka);
                break;
            case Sloupec::Stat:
                texty.append(GetUzivCiselnikZkratka(firma, quint16(rs.m_stat_kod)));
                break;
            }
        }
        if (!VlozRadek(list, texty, rs.m_org_id, Obrazek(obrazky, rs.m_druh)))
            return 0;
        ++pocet;
    }
    return pocet;
}

int CDaoZulpasDataFirma::FillOstatniOrganizaceList(CListRowSink* list,
                                                   const std::map<quint8, int>& obrazky,
                                                   qint32 firma)
{
    CDaoOrganizace rs(&GetDatabase());
    OpenByFirmaDruh(rs, firma, 0, RazeniSeznamu(0));
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (rs.m_druh == 1 || rs.m_druh == 5)
            continue;
        quint16 stat = quint16(rs.m_stat_kod);
        if (stat == kStatNezadan)
            stat = LoadAdresaOrg(firma, rs.m_org_id).stat_kod;
        const QString zkratka =
            stat == kStatNezadan ? QString() : GetUzivCiselnikZkratka(firma, stat);
        if (!VlozRadek(list, {rs.m_nazev, MistoOrganizace(*this, firma, rs), zkratka}, rs.m_org_id,
                       Obrazek(obrazky, rs.m_druh)))
            return 0;
        ++pocet;
    }
    return pocet;
}
