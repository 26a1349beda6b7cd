/*
 * Decides whether a password attempt may be made now and keeps the run of failures up to date.
 * Overit first asks ZbyvaCekat, then compares, then calls Neuspech or Uspech. The object holds no
 * count itself: each of these steps reads it afresh through the two functions of an Uloziste, so
 * objects over the same place see each other's failures.
 */
#include "db/CBoPrihlaseniPokusy.h"

#include "common/RegistryValues.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoException.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "platform/SettingsStore.h"

#include <QCryptographicHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>

// The stored functions keep a reference to `data`, which must outlive this object; the firm and
// the name are copied.
CBoPrihlaseniPokusy::CBoPrihlaseniPokusy(CDaoZulpasDataPrihlaseni& data, qint32 firma,
                                         const QString& jmeno, Hodiny hodiny)
    : CBoPrihlaseniPokusy(
          Uloziste{[&data, firma, jmeno] {
                       const CDaoZulpasDataPrihlaseni::NeuspesnaPrihlaseni pokusy =
                           data.ReadNeuspesnaPrihlaseni(firma, jmeno);
                       return Pocet{pokusy.pocet, pokusy.cekatDo};
                   },
                   [&data, firma, jmeno](const Pocet& pocet) {
                       data.SaveNeuspesnaPrihlaseni(firma, jmeno, {pocet.pocet, pocet.cekatDo});
                   }},
          std::move(hodiny))
{
}

CBoPrihlaseniPokusy::CBoPrihlaseniPokusy(Uloziste uloziste, Hodiny hodiny)
    : m_uloziste(std::move(uloziste)), m_hodiny(std::move(hodiny))
{
}

CBoPrihlaseniPokusy::Uloziste CBoPrihlaseniPokusy::SNahradnim(Uloziste hlavni, Uloziste nahradni)
{
    return Uloziste{[hlavni, nahradni] {
                        const Pocet ulozeny = hlavni.cist();
                        const Pocet jinde = nahradni.cist();
                        // On equal counts the main place wins. With 3 in it and 5 beside it the 5
                        // holds, so the next failure is counted as 6 although the main place still
                        // says 3.
                        return jinde.pocet > ulozeny.pocet ? jinde : ulozeny;
                    },
                    [hlavni, nahradni](const Pocet& pocet) {
                        try {
                            hlavni.ulozit(pocet);
                        } catch (const CDaoException&) {
                            nahradni.ulozit(pocet);
                            return;
                        }
                        // Counted in its place again: what was kept beside it is done with.
                        nahradni.ulozit({});
                    }};
}

CBoPrihlaseniPokusy::Uloziste CBoPrihlaseniPokusy::UUzivatele(const QString& misto,
                                                              const QString& jmeno)
{
    // The place is hashed because a path's backslashes would otherwise split the key into further
    // levels; the name serves as the value's name under it.
    const QString klic =
        QStringLiteral("Software\\Zukomar\\") + QString::fromLatin1(RegistryValues::kProduktKlic) +
        QStringLiteral("\\Prihlaseni\\") +
        QString::fromLatin1(
            QCryptographicHash::hash(misto.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    return Uloziste{
        [klic, jmeno] {
            const platform::SettingsStore uzivatel(platform::SettingsScope::User);
            const QStringList cast =
                uzivatel.readText(klic, jmeno).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // A missing value, or text that is not two parts, reads as no failures.
            if (cast.size() != 2)
                return Pocet{};
            return Pocet{cast[0].toInt(), cast[1].toDouble()};
        },
        [klic, jmeno](const Pocet& pocet) {
            platform::SettingsStore uzivatel(platform::SettingsScope::User);
            if (pocet.pocet <= 0) {
                if (uzivatel.value(klic, jmeno))
                    uzivatel.removeValue(klic, jmeno);
                return;
            }
            // Format 'f' without decimals writes the time as plain whole seconds; the default
            // format keeps six significant digits and would lose the seconds.
            uzivatel.setText(klic, jmeno,
                             QString::number(pocet.pocet) + QLatin1Char(' ') +
                                 QString::number(pocet.cekatDo, 'f', 0));
        }};
}

QDateTime CBoPrihlaseniPokusy::ted() const
{
    return m_hodiny ? m_hodiny() : QDateTime::currentDateTimeUtc();
}

int CBoPrihlaseniPokusy::Cekani(int pocet)
{
    if (pocet <= kBezCekani)
        return 0;
    int cekani = kPrvniCekani;
    // Five failures give 5 seconds, six 10, seven 20, twelve 640; thirteen would give 1280 and is
    // cut to 900. Stopping at the cap also keeps a large count from overflowing the int.
    for (int i = kBezCekani + 1; i < pocet && cekani < kNejdelsiCekani; ++i)
        cekani *= 2;
    return std::min(cekani, kNejdelsiCekani);
}

int CBoPrihlaseniPokusy::ZbyvaCekat() const
{
    const Pocet pokusy = m_uloziste.cist();
    const double zbyva = pokusy.cekatDo - double(ted().toMSecsSinceEpoch()) / 1000.0;
    if (zbyva <= 0)
        return 0;
    // A run whose clock is ahead never makes the others wait beyond the longest wait.
    return std::min(int(std::ceil(zbyva)), kNejdelsiCekani);
}

void CBoPrihlaseniPokusy::Neuspech()
{
    Pocet pokusy = m_uloziste.cist();
    // A negative stored count is taken as zero. Up to the fourth failure the stored time is the
    // present second, which ZbyvaCekat reads as no wait.
    pokusy.pocet = std::max(pokusy.pocet, 0) + 1;
    pokusy.cekatDo = double(ted().toSecsSinceEpoch() + Cekani(pokusy.pocet));
    m_uloziste.ulozit(pokusy);
}

void CBoPrihlaseniPokusy::Uspech()
{
    // Without failures nothing is written.
    if (m_uloziste.cist().pocet != 0)
        m_uloziste.ulozit({});
}

CBoPrihlaseniPokusy::Overeni CBoPrihlaseniPokusy::Overit(const QString& heslo,
                                                         const QString& ulozene)
{
    return Overit([&] { return CBoHesloUzivatele::Overit(heslo, ulozene); });
}

CBoPrihlaseniPokusy::Overeni CBoPrihlaseniPokusy::Overit(const std::function<bool()>& shoda)
{
    // A refused attempt is not counted, so it does not lengthen the wait.
    if (const int cekat = ZbyvaCekat(); cekat > 0)
        return {false, cekat};
    if (!shoda()) {
        Neuspech();
        return {};
    }
    Uspech();
    return {true, 0};
}
