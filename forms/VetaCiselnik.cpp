/*
 * Resolves exchange codes and names to identifiers within the context's firm. Code lists are
 * searched by SQL, through the innermost VetaCiselnikPamet when one is alive. Units and cost
 * objects are asked of the data object, which is told to load its cache and asked again after a
 * miss. An identifier of 0 means not found.
 */
#include "forms/VetaCiselnik.h"

#include "common/VetaPole.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoFormKontext.h"

#include <QSqlQuery>

namespace {

// Head of the chain of living scopes, linked through m_vnejsi. It has no locking, so scopes and
// look-ups must stay on one thread.
VetaCiselnikPamet* g_vetaCiselnikPamet = nullptr;

quint16 vetaCiselnikNajit(CDaoZulpasDataFirma& data, qint32 firma, quint8 druh, const QString& vkod)
{
    CDaoSqlText dotaz("SELECT [uzc_kod] FROM [UZIV_CISELNIK] WHERE [firma_id] = ");
    dotaz.appendValue(firma);
    dotaz += " AND [uzc_kod] >= ";
    // The kind is the high byte of uzc_kod, so kind 6 covers 1536 to 1791.
    dotaz.appendValue(int(druh) * 256);
    dotaz += " AND [uzc_kod] < ";
    dotaz.appendValue((int(druh) + 1) * 256);
    dotaz += " AND [czm_vkod] = ";
    dotaz.appendValue(vkod);
    // Only the first row is read, so the lowest code wins when several items share an exchange
    // code.
    dotaz += " ORDER BY [uzc_kod]";
    // Asked for every code-list field of every record of an exchange file: the statement is
    // prepared once and run again with the new values.
    QSqlQuery& radek = data.GetDatabase().RunPrepared(dotaz);
    const quint16 kod = radek.next() ? quint16(radek.value(0).toInt()) : 0;
    // The value must be taken out before this, as the statement is released here for its next run.
    CDaoODBCDatabase::Finish(radek);
    return kod;
}

} // namespace

VetaCiselnikPamet::VetaCiselnikPamet() : m_vnejsi(g_vetaCiselnikPamet)
{
    g_vetaCiselnikPamet = this;
}

VetaCiselnikPamet::~VetaCiselnikPamet()
{
    // Scopes must end in the reverse order of their creation, as local variables do; otherwise
    // this would restore a pointer to a scope already gone.
    g_vetaCiselnikPamet = m_vnejsi;
}

VetaCiselnikPamet* VetaCiselnikPamet::Aktivni()
{
    return g_vetaCiselnikPamet;
}

quint16 FindCiselnikPodleVkodu(const CBoFormKontext& kontext, quint8 druh, const QString& vkod)
{
    CDaoZulpasDataFirma* data = kontext.GetData<CDaoZulpasDataFirma>();
    if (!data || vkod.isEmpty())
        return 0;
    const qint32 firma = kontext.GetFirmaId();
    // The scope remembers a 0 as well, so an unknown exchange code is queried only once while it
    // lives.
    if (VetaCiselnikPamet* pamet = VetaCiselnikPamet::Aktivni())
        return pamet->Kod(firma, druh, vkod,
                          [&] { return vetaCiselnikNajit(*data, firma, druh, vkod); });
    return vetaCiselnikNajit(*data, firma, druh, vkod);
}

bool GetVetaPoleCiselnik(const CBoFormKontext& kontext, quint16& cil, const CAoVeta& veta,
                         int index, const CAoImportParam* param, quint8 druh)
{
    QString vkod;
    if (!GetVetaPoleText(vkod, veta, index, param))
        return false;
    const quint16 kod = FindCiselnikPodleVkodu(kontext, druh, vkod);
    if (kod == 0)
        return false;
    cil = kod;
    return true;
}

bool GetVetaPoleCiselnik(const CBoFormKontext& kontext, qint16& cil, const CAoVeta& veta, int index,
                         const CAoImportParam* param, quint8 druh)
{
    quint16 kod = quint16(cil);
    if (!GetVetaPoleCiselnik(kontext, kod, veta, index, param, druh))
        return false;
    // The bit pattern is kept, so code 0x8001 is stored as -32767.
    cil = qint16(kod);
    return true;
}

qint32 FindUtvarPodleNazvu(const CBoFormKontext& kontext, const QString& nazev)
{
    CDaoZulpasDataFirma* data = kontext.GetData<CDaoZulpasDataFirma>();
    if (!data || nazev.isEmpty())
        return 0;
    qint32 id = data->FindUtvarId(nazev);
    if (id == 0) {
        // The look-up reads the firm's units once when they are not held yet.
        data->LoadUtvarCache(kontext.GetFirmaId());
        id = data->FindUtvarId(nazev);
    }
    return id;
}

qint32 FindObjektPodleNazvu(const CBoFormKontext& kontext, quint8 druh, const QString& nazev)
{
    CDaoZulpasDataFirma* data = kontext.GetData<CDaoZulpasDataFirma>();
    if (!data || nazev.isEmpty())
        return 0;
    // Shared by the attempts before and after the load. Every kind other than 100 and 101 is
    // looked up as a job order.
    const auto najit = [&] {
        switch (druh) {
        case 100:
            return data->FindStredId(nazev);
        case 101:
            return data->FindCinnostId(nazev);
        default:
            return data->FindZakazkaId(nazev);
        }
    };
    qint32 id = najit();
    if (id == 0) {
        // Reached only after a miss, so a name already held costs no load.
        data->LoadStredCinnZakCache(kontext.GetFirmaId(), druh);
        id = najit();
    }
    return id;
}
