/*
 * Reads one or two batch files line by line and stages their records and rows under a newly
 * created batch, all in one transaction. ReadImpDavkaFile owns that transaction and decides
 * whether the batch is kept, deleted as empty or rolled back, while cist reads a single file and
 * RozdelitRadek cuts its lines. Both readings share m_stav, the encoding flag and the flag that
 * something was stored, and the main file has to come first because it decides whether the second
 * is read at all.
 */
#include "exchange/CBoImpDavkaSoubor.h"

#include "common/Language.h"
#include "common/VetaPole.h"
#include "db/CDaoException.h"
#include "db/CDaoProgress.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "db/recordsets/ImpRecordsets.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringDecoder>
#include <algorithm>
#include <utility>

namespace {

const QByteArray kImpBom("\xEF\xBB\xBF", 3);

QString impDavkaText(int id)
{
    QString text;
    LoadStringJazyk(text, id, 1);
    return text;
}

// Replaces the "%s" and "%d" of a string-table text in their order.
QString impDavkaFormat(QString text, const QStringList& hodnoty)
{
    // Each pass fills whichever placeholder comes first, so "%d: %s" with 7 and a.txt becomes "7:
    // a.txt".
    for (const QString& hodnota : hodnoty) {
        const qsizetype s = text.indexOf(QStringLiteral("%s"));
        const qsizetype d = text.indexOf(QStringLiteral("%d"));
        const qsizetype i = s < 0 ? d : (d < 0 ? s : std::min(s, d));
        if (i < 0)
            break;
        text.replace(i, 2, hodnota);
    }
    return text;
}

} // namespace

CBoImpDavkaSoubor::CBoImpDavkaSoubor(CDaoZulpasDataPracovnik& data, qint32 firma,
                                     QString firmaNazev, const CDaoImpVychozi& vychozi)
    : m_data(data), m_firma(firma), m_firmaNazev(std::move(firmaNazev))
{
    // The defaults are captured by value because the converter runs after the constructor has
    // returned. It needs a row with at least one field, which cist ensures.
    m_sapPrevod = [this, vychozi](qint32 davka, const CAoVeta& pole, SapStav& stav) {
        return m_data.ConvertSapRecord(m_firma, davka, pole, pole[0], stav.konec,
                                       stav.posledniCislo, &stav.pary, vychozi);
    };
}

CAoVeta CBoImpDavkaSoubor::RozdelitRadek(const QString& radek, QChar oddelovac)
{
    CAoVeta pole;
    qsizetype zacatek = 0;
    // The loop goes one step past the end so that the end of the line closes the last field too.
    // "a||b|" gives a, an empty field and b, with no fourth field after the final separator. An
    // empty line gives no fields.
    for (qsizetype i = 0; i <= radek.size(); ++i) {
        if (i < radek.size() && radek[i] != oddelovac && radek[i] != u'\n')
            continue;
        const QString text = radek.mid(zacatek, i - zacatek).trimmed();
        if (i < radek.size() || !text.isEmpty())
            pole.append(text);
        zacatek = i + 1;
    }
    return pole;
}

CBoImpDavkaSoubor::Vysledek CBoImpDavkaSoubor::ReadImpDavkaFile(const QString& hlavni,
                                                                const QString& druhy, bool utf8)
{
    Vysledek vysledek;
    m_stav = SapStav();
    if (m_progress)
        m_progress->BeginWaitCursor();
    try {
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        const qint32 davka =
            m_data.CreateImpDavka(m_firma, m_data.GetNextImpDavkaCislo(m_firma), 0);
        if (davka == 0)
            throw CDaoException(0, QStringLiteral("IMP_DAVKA"), impDavkaText(47151));
        bool ulozeno = false;
        // Both readings get this by reference, so a byte-order mark in the main file switches the
        // second one to UTF-8 as well.
        bool vUtf8 = utf8;
        bool ok = hlavni.isEmpty() || cist(hlavni, false, davka, vUtf8, vysledek, ulozeno);
        if (ok && vysledek.sap == 1 && !druhy.isEmpty()) {
            // The two running numbers start over for the second file; the pairs stay, because
            // StoreImpPnrMap takes those of both files together.
            m_stav.konec = 0;
            m_stav.posledniCislo = 0;
            ok = cist(druhy, true, davka, vUtf8, vysledek, ulozeno);
        }
        if (!ok) {
            // The guard rolls the batch and its rows back.
            if (m_progress)
                m_progress->EndWaitCursor();
            return vysledek;
        }
        if (ulozeno) {
            m_data.StoreImpPnrMap(m_firma, davka, &m_stav.pary);
            // The header knows its file's kind only now.
            if (vysledek.sap)
                m_data.SetImpDavkaSap(m_firma, davka);
            vysledek.davka = davka;
        } else {
            // Nothing was staged, so the empty batch is removed within the same transaction and
            // the caller gets batch 0 without an error text.
            m_data.DeleteImpDavky(m_firma, davka, false);
        }
        scope.Commit();
    } catch (const CDaoException& exception) {
        // The number is assigned before Commit, so an exception from there must not leave the
        // caller with a batch that was not stored.
        vysledek.davka = 0;
        if (vysledek.chyba.isEmpty())
            vysledek.chyba = QString::fromUtf8(exception.what());
    }
    if (m_progress)
        m_progress->EndWaitCursor();
    return vysledek;
}

bool CBoImpDavkaSoubor::cist(const QString& cesta, bool druhy, qint32 davka, bool& utf8,
                             Vysledek& vysledek, bool& ulozeno)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly)) {
        vysledek.chyba = impDavkaFormat(impDavkaText(61697), {cesta});
        return false;
    }
    const QByteArray obsah = soubor.readAll();
    // readAll returns whatever it got and reports no failure itself; without this check a partly
    // read file would be staged as complete.
    if (soubor.error() != QFileDevice::NoError) {
        vysledek.chyba = impDavkaFormat(impDavkaText(61697), {cesta});
        return false;
    }
    // A closing line feed leaves an empty last element: "a\nb\n" splits into three, of which two
    // are lines.
    QList<QByteArray> radky = obsah.split('\n');
    if (!radky.isEmpty() && radky.last().isEmpty())
        radky.removeLast();
    if (m_progress) {
        m_progress->Create(6219, m_firmaNazev);
        m_progress->SetMessage(impDavkaFormat(impDavkaText(5393), {QString(), QString()}));
        m_progress->SetRange(0, int(radky.size()));
    }
    QStringDecoder windows("windows-1250");
    // The second file counts as inside the block from its first line, with or without a "sof".
    bool blok = druhy;
    for (qsizetype n = 0; n < radky.size(); ++n) {
        QByteArray bajty = radky[n];
        if (bajty.endsWith('\r'))
            bajty.chop(1);
        if (n == 0 && bajty.startsWith(kImpBom)) {
            bajty.remove(0, kImpBom.size());
            utf8 = true;
        }
        const QString radek = utf8 ? QString::fromUtf8(bajty) : windows.decode(bajty);
        if (m_progress)
            m_progress->StepIt();
        if (radek == QLatin1String("sof")) {
            if (!druhy)
                vysledek.sap = 1;
            blok = true;
            continue;
        }
        if (radek == QLatin1String("eof") && blok)
            break;
        const CAoVeta pole = RozdelitRadek(radek, blok ? QChar(u'\t') : QChar(u'|'));
        if (pole.isEmpty())
            continue;
        const quint32 typ = quint32(GetVetaCislo(pole));
        int stav = 0;
        if (typ == 0) {
            // Outside the block such a line is no record; inside it a row of the other system.
            if (!blok || pole[0].isEmpty() || pole[0] == QLatin1String("####"))
                continue;
            if (!m_sapPrevod)
                continue;
            stav = m_sapPrevod(davka, pole, m_stav);
        } else {
            // The second file's records are not staged.
            if (druhy || pole.size() < 3 || pole[2].isEmpty())
                continue;
            stav = m_data.StageImpVeta(m_firma, davka, pole, typ);
            // A 0 ends the reading only for the types ImpZapisovanyTyp accepts; other records that
            // stage nothing are passed over, as is a converted row that answers 0.
            if (stav == 0 && ImpZapisovanyTyp(typ)) {
                // A record its table refused (the writer showed why): the batch would miss it.
                vysledek.radek = int(n + 1);
                vysledek.chyba =
                    impDavkaFormat(impDavkaText(47150), {QString::number(n + 1), cesta});
                return false;
            }
        }
        // The flag is set and not cleared again, so one staged row in either file is enough to
        // keep the batch.
        if (stav)
            ulozeno = true;
        if (m_progress)
            m_progress->SetMessage(
                impDavkaFormat(impDavkaText(5393), {pole.value(1), pole.value(0)}));
    }
    return true;
}
