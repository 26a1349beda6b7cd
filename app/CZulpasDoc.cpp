#include "app/CZulpasDoc.h"

#include "common/CAoObdobi.h"
#include "forms/CAoImportLog.h"
#include "forms/CAoKontrolaData.h"
#include "forms/IKontrolaZpravy.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaText.h"
#include "platform/COleDateTime.h"
#include "platform/COleDateTimeInline.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

constexpr int kDocMsgFirma = 15017;
constexpr int kDocMsgStav = 15018;
constexpr int kDocMsgStav2 = 15069;
constexpr int kDocMsgKlic = 15485;
constexpr int kDocMsgKlic2 = 15546;

bool ZulpasDocPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// The period of a date as a comparable number.
int ZulpasDocObdobi(int rok, int mesic)
{
    return rok * 12 + mesic;
}

} // namespace

// The images of the lists and bars, registered in this order: the active and the inactive
// message, then two runs of list icons.
CZulpasDoc::CZulpasDoc(const QByteArray& cipherPassPhrase) : m_cipher(cipherPassPhrase)
{
    RegisterImage(358);
    RegisterImage(360);
    for (int id = 363; id <= 375; ++id)
        RegisterImage(id);
    for (int id = 398; id <= 411; ++id)
        RegisterImage(id);
    // The sections of a medium's record layout: body, closing and header record.
    for (int id = 432; id <= 434; ++id)
        RegisterImage(id);
}

CZulpasDoc::~CZulpasDoc() = default;

qint32 CZulpasDoc::ParseRecordId(QStringView text)
{
    if (!text.startsWith(u'@'))
        return 0;
    qint32 id = 0;
    for (QChar c : text.mid(1)) {
        if (c < u'0' || c > u'9')
            break;
        id = id * 10 + (c.unicode() - u'0');
        if (id > 99999999)
            break;
    }
    return id;
}

bool CZulpasDoc::IsImportDatumOk(const COleDateTime& datum, const CAoObdobi& aktualni,
                                 const COleDateTime& od, const COleDateTime& doDatum)
{
    const int obdobi = ZulpasDocObdobi(datum.GetYear(), datum.GetMonth());
    const int aktualniObdobi = ZulpasDocObdobi(aktualni.rok, aktualni.mesic);
    if (ZulpasDocPlatne(od)) {
        if (od > datum)
            return false;
    } else if (obdobi < aktualniObdobi) {
        return false;
    }
    if (ZulpasDocPlatne(doDatum)) {
        if (doDatum < datum)
            return false;
    } else if (obdobi > aktualniObdobi) {
        return false;
    }
    return true;
}

int CZulpasDoc::IsImportError(int kod)
{
    return IsKodChyba(kod) ? kod : 0;
}

void CZulpasDoc::FormatLogMessage(QString& text, int kod, const QString& argument) const
{
    QString hodnota = argument;
    if (kod == kDocMsgFirma)
        hodnota = m_firmaNazev;
    else if (kod == kDocMsgStav || kod == kDocMsgStav2)
        hodnota = m_stavKod;
    else if (kod == kDocMsgKlic || kod == kDocMsgKlic2) {
        // A record without a key is named with an empty key, not with the bare placeholder.
        if (m_posledniKlic.isEmpty()) {
            text = platform::formatPrintf(platform::tr(kod), {QString()});
            return;
        }
        hodnota = m_posledniKlic;
    }
    text = GetKodText(kod, hodnota);
}

QString CZulpasDoc::MessageText(int kod, const QString& argument) const
{
    QString text;
    FormatLogMessage(text, kod, argument);
    return text;
}

// Errors (15000 on): the message and the record's line as error lines; the code is returned.
// Warnings: the same as warning lines; 0. Codes 1 to 254: the warnings among the engine's first
// that many queued messages, then the line once when any was written; the engine's list is
// emptied, and the rest is that of 0. 0: the pending warnings and then the line once, and the
// pending list emptied; without any, the line as an OK line.
int CZulpasDoc::WriteImportLog(int kod, const QString& radek, CAoImportLog& log,
                               const QString& argument)
{
    if (IsKodChyba(kod) || kod == kKodBezZpravy) {
        if (kod != kKodBezZpravy)
            log.WriteChyba(MessageText(kod, argument));
        if (!radek.isEmpty())
            log.WriteChyba(radek);
        return kod;
    }
    if (IsKodVarovani(kod)) {
        log.WriteVarovani(MessageText(kod, argument));
        if (!radek.isEmpty())
            log.WriteVarovani(radek);
        return 0;
    }
    if (IsKodPole(kod)) {
        // The count says how many of the engine's messages belong to the record: its warnings
        // among them are written, and the pending ones follow as for a success.
        bool zapsano = false;
        if (m_pZpravyStroje) {
            const std::size_t pocet = std::min(m_pZpravyStroje->size(), std::size_t(kod));
            for (std::size_t i = 0; i < pocet; ++i) {
                const qint32 zprava = (*m_pZpravyStroje)[i];
                if (!IsKodVarovani(zprava))
                    continue;
                log.WriteVarovani(MessageText(zprava, {}));
                zapsano = true;
            }
            m_pZpravyStroje->clear();
        }
        if (zapsano && !radek.isEmpty())
            log.WriteVarovani(radek);
    }
    if (m_varovani.isEmpty()) {
        log.WriteOk(radek);
        return 0;
    }
    for (const Varovani& varovani : m_varovani)
        log.WriteVarovani(MessageText(varovani.kod, varovani.argument));
    if (!radek.isEmpty())
        log.WriteVarovani(radek);
    m_varovani.clear();
    return 0;
}

int CZulpasDoc::ReportResult(int kod, IKontrolaZpravy& zpravy, const QString& argument)
{
    const auto ukaz = [&](int k, const QString& arg) {
        if (k == 0)
            return 0;
        if (IsKodChyba(k)) {
            zpravy.ShowChyba(k, MessageText(k, arg));
            return k;
        }
        if (IsKodVarovani(k))
            return zpravy.AskAnoNe(k, MessageText(k, arg)) ? 0 : k;
        return k; // 14999 and codes without a message stand silently
    };
    if (IsKodPole(kod)) {
        // The engine's queued questions, each distinct one asked once; the list is emptied.
        if (m_pZpravyStroje) {
            QList<qint32> polozene;
            const std::vector<qint32> zpravyStroje = std::exchange(*m_pZpravyStroje, {});
            for (qint32 zprava : zpravyStroje) {
                if (polozene.contains(zprava))
                    continue;
                polozene.append(zprava);
                if (const int stoji = ukaz(zprava, {}))
                    return stoji;
            }
        }
    } else if (const int stoji = ukaz(kod, argument)) {
        return stoji;
    }
    const QList<Varovani> varovani = std::exchange(m_varovani, {});
    for (const Varovani& v : varovani)
        if (const int stoji = ukaz(v.kod, v.argument))
            return stoji;
    return 0;
}

void CZulpasDoc::AddPendingWarning(int kod, const QString& argument)
{
    m_varovani.append({kod, argument});
}

bool CZulpasDoc::CollectWarnings(const CAoKontrolaData& kontroler)
{
    bool bezChyby = true;
    for (const CAoKontrolaData::Vysledek& vysledek : kontroler.GetAllResults()) {
        if (IsKodChyba(vysledek.kod))
            bezChyby = false;
        else if (IsKodVarovani(vysledek.kod))
            AddPendingWarning(vysledek.kod, vysledek.argument);
    }
    return bezChyby;
}

int CZulpasDoc::RegisterImage(int resourceId)
{
    const auto it = m_obrazky.constFind(resourceId);
    if (it != m_obrazky.constEnd())
        return *it;
    const int index = int(m_obrazky.size());
    m_obrazky.insert(resourceId, index);
    return index;
}

int CZulpasDoc::GetImageIndex(int resourceId) const
{
    return m_obrazky.value(resourceId, 0);
}
