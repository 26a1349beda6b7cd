// The financial-settlement overview store of the report data service: printed lines and values
// by item code, group, employee and month.

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestFinStatRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavySqlKlauzule.h"

void CDBSestavy::CreatePrehVyuctFin()
{
    if (!m_prehVyuctFin)
        m_prehVyuctFin = std::make_unique<CDaoSestPrehVyuctFin>(m_database);
}

void CDBSestavy::BeginPrehVyuctFin(quint16 kodData)
{
    CreatePrehVyuctFin();
    if (m_prehVyuctFin->IsOpen())
        m_prehVyuctFin->Close();
    m_prehVyuctFin->m_strFilter = StoreFiltr(static_cast<qint16>(kodData));
    // A failed delete is shown by the recordset; an exception of the open is passed on.
    m_prehVyuctFin->DeleteByFilter();
    m_prehVyuctFin->Open();
}

void CDBSestavy::ClosePrehVyuctFin()
{
    if (!m_prehVyuctFin)
        return;
    if (m_prehVyuctFin->IsOpen())
        m_prehVyuctFin->Close();
    m_prehVyuctFin.reset();
}

void CDBSestavy::vlozPrehVyuctFin(quint16 kodData, qint32 firma, qint16 mesic, qint32 pracovnik,
                                  const QString& popis, qint16 formatHod, qint16 formatRad,
                                  qint32 hodnota, const QString& text, qint16 skupina,
                                  qint32 poradi, qint32 kod)
{
    const Sloupce sloupce = {
        {"firma_id", firma},
        {"kod_data", kodData},
        {"uzivatel_id", m_uzivatelId},
        {"mesic", mesic},
        {"pracovnik_id", pracovnik},
        {"pomer_id", 0},
        {"popis_text", textHodnota(popis)},
        {"format_hod", formatHod},
        {"format_rad", formatRad},
        {"hodnota_numb", hodnota},
        {"hodnota_text", textHodnota(text)},
        {"ucetmad_text", textHodnota({})},
        {"ucetdal_text", textHodnota({})},
        {"skupina", skupina},
        {"poradi", poradi},
        {"kod", kod},
    };
    CreatePrehVyuctFin();
    vlozRadek(m_prehVyuctFin->GetTableName(), sloupce);
}

void CDBSestavy::InsertPrehVyuctFinRadek(quint16 kodData, qint32 firmaId, qint32 poradi, qint32 kod,
                                         const QString& popis, qint16 formatRad, qint16 formatHod)
{
    vlozPrehVyuctFin(kodData, firmaId, 0, 0, popis, formatHod, formatRad, 0, {}, 0, poradi, kod);
}

void CDBSestavy::InsertPrehVyuctFinText(quint16 kodData, qint32 firmaId, qint32 poradi, qint32 kod,
                                        qint16 skupina, const QString& text, qint32 hodnota)
{
    vlozPrehVyuctFin(kodData, firmaId, 0, 0, {}, 0, 0, hodnota, text, skupina, poradi, kod);
}

void CDBSestavy::InsertPrehVyuctFinHodnota(quint16 kodData, qint32 firmaId, qint32 pracovnik,
                                           qint16 mesic, qint32 kod, qint16 skupina, qint32 hodnota)
{
    vlozPrehVyuctFin(kodData, firmaId, mesic, pracovnik, {}, 0, 0, hodnota, {}, skupina, 0, kod);
}

CDaoSqlText CDBSestavy::prehVyuctFinFiltr(quint16 kodData, qint32 kodOd, qint32 kodDo,
                                          const char* format) const
{
    CDaoSqlText filtr = StoreFiltr(static_cast<qint16>(kodData));
    filtr += QStringLiteral(" AND pracovnik_id=0 AND kod BETWEEN ") + SqlCislo(kodOd) +
             QStringLiteral(" AND ") + SqlCislo(kodDo) + QString::fromLatin1(format) +
             QStringLiteral("200 AND mesic=0");
    return filtr;
}

void CDBSestavy::ctiPrehVyuctFinRadky(quint16 kodData, qint32 kodOd, qint32 kodDo,
                                      const char* format, std::vector<CAoPrehVyuctFinRadek>& radky)
{
    CDaoSestPrehVyuctFin rs(m_database);
    rs.m_strFilter = prehVyuctFinFiltr(kodData, kodOd, kodDo, format);
    rs.m_strSort = QStringLiteral("poradi");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        radky.push_back({rs.m_poradi, rs.m_kod, rs.m_popis_text, rs.m_ucetmad_text,
                         rs.m_ucetdal_text, rs.m_format_rad, rs.m_format_hod});
}

void CDBSestavy::ReadPrehVyuctFinRadky200(quint16 kodData, qint32 kodOd, qint32 kodDo,
                                          std::vector<CAoPrehVyuctFinRadek>& radky)
{
    ctiPrehVyuctFinRadky(kodData, kodOd, kodDo, " AND format_rad=", radky);
}

void CDBSestavy::ReadPrehVyuctFinRadky(quint16 kodData, qint32 kodOd, qint32 kodDo,
                                       std::vector<CAoPrehVyuctFinRadek>& radky)
{
    ctiPrehVyuctFinRadky(kodData, kodOd, kodDo, " AND format_rad<>", radky);
}

void CDBSestavy::ReadPrehVyuctFinSkupiny(quint16 kodData, qint32 kodOd, qint32 kodDo,
                                         PrehVyuctFinSkupiny& skupiny)
{
    CDaoSestPrehVyuctFin rs(m_database);
    rs.m_strFilter = prehVyuctFinFiltr(kodData, kodOd, kodDo, " AND format_rad<>");
    rs.m_strSort = QStringLiteral("skupina");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        skupiny[rs.m_skupina].emplace(
            rs.m_kod, CAoPrehVyuctFinHodnota(rs.m_kod, rs.m_hodnota_text, rs.m_hodnota_numb));
}

void CDBSestavy::ReadHodnVyuctFin(quint16 kodData, qint16 skupina, qint32 kodOd, qint32 kodDo,
                                  std::map<qint32, qint32>& hodnoty)
{
    CDaoSestHodnVyuctFin rs(m_database);
    CDaoSqlText filtr = StoreFiltr(static_cast<qint16>(kodData));
    filtr += QStringLiteral(" AND kod BETWEEN ") + SqlCislo(kodOd) + QStringLiteral(" AND ") +
             SqlCislo(kodDo) + QStringLiteral(" AND skupina=") + SqlCislo(skupina);
    rs.m_strFilter = filtr;
    rs.m_strSort = QStringLiteral("kod");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        hodnoty.emplace(rs.m_kod, rs.m_hodnota_numb);
}

void CDBSestavy::ReadCelkVyuctFin(quint16 kodData, qint32 kodOd, qint32 kodDo,
                                  std::map<qint32, qint32>& hodnoty)
{
    CDaoSestCelkVyuctFin rs(m_database);
    CDaoSqlText filtr = StoreFiltr(static_cast<qint16>(kodData));
    filtr += QStringLiteral(" AND kod BETWEEN ") + SqlCislo(kodOd) + QStringLiteral(" AND ") +
             SqlCislo(kodDo);
    rs.m_strFilter = filtr;
    rs.m_strSort = QStringLiteral("kod");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        hodnoty.emplace(rs.m_kod, rs.m_hodnota_numb);
}
