#include "db/CBoHesloUzivatele.h"

#include "db/HesloHash.h"

#include <QByteArray>
#include <QStringList>

namespace {

const QString& kHesloPrefix = kUlozeneHesloPrefix;
constexpr int kHesloDelka = kUlozeneHesloDelka;

// The mark of a password that someone else (the administrator) chose for the user: it
// matches as any other, but the user must replace it at the next login.
const QString kHesloDocasne = QStringLiteral("docasne");

struct HesloCasti
{
    int iterace = 0;
    QByteArray sul;
    QByteArray hash;
    bool docasne = false;
};

// A stored form that no password matches, checked in place of a missing one.
QString navnadaUlozena()
{
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kHesloPrefix)
        .arg(kUlozeneHesloIterace)
        .arg(QString(kUlozeneHesloSul * 2, u'5'))
        .arg(QString(kHesloDelka * 2, u'0'));
}

bool hesloRozlozit(const QString& ulozene, HesloCasti& casti)
{
    QStringList dily = ulozene.split(u'$');
    if (dily.size() == 5 && dily[4] == kHesloDocasne) {
        casti.docasne = true;
        dily.removeLast();
    }
    if (dily.size() != 4 || dily[0] != kHesloPrefix)
        return false;
    bool ok = false;
    casti.iterace = dily[1].toInt(&ok);
    casti.sul = QByteArray::fromHex(dily[2].toLatin1());
    casti.hash = QByteArray::fromHex(dily[3].toLatin1());
    return ok && casti.iterace > 0 && !casti.sul.isEmpty() && casti.hash.size() == kHesloDelka;
}

} // namespace

QString CBoHesloUzivatele::Vytvorit(const QString& heslo)
{
    return VytvoritUlozeneHeslo(heslo);
}

QString CBoHesloUzivatele::VytvoritDocasne(const QString& heslo)
{
    const QString ulozene = Vytvorit(heslo);
    return ulozene.isEmpty() ? ulozene : ulozene + u'$' + kHesloDocasne;
}

bool CBoHesloUzivatele::Overit(const QString& heslo, const QString& ulozene)
{
    HesloCasti casti;
    if (!hesloRozlozit(ulozene, casti)) {
        // A missing user (or an unreadable stored form) costs the time of a real check, so
        // that the answer's delay does not tell which user names exist.
        HesloCasti navnada;
        hesloRozlozit(navnadaUlozena(), navnada);
        JeHashShodny(HashHesla(heslo, navnada.sul, navnada.iterace, kHesloDelka), navnada.hash);
        return false;
    }
    return JeHashShodny(HashHesla(heslo, casti.sul, casti.iterace, kHesloDelka), casti.hash);
}

bool CBoHesloUzivatele::JeNutneZmenit(const QString& ulozene)
{
    HesloCasti casti;
    return !hesloRozlozit(ulozene, casti) || casti.docasne || Overit(QString(), ulozene);
}
