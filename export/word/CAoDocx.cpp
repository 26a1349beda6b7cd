#include "export/word/CAoDocx.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kDocxDokument = QStringLiteral("word/document.xml");
const QString kDocxNastaveni = QStringLiteral("word/settings.xml");
const QString kDocxVlastnosti = QStringLiteral("docProps/custom.xml");
const QString kDocxNsW =
    QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kDocxNsVt =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes");

// The elements of a qualified name below `koren`, in document order, collected first so that
// the tree can be changed while they are handled.
std::vector<QDomElement> docxPrvky(const QDomNode& koren, const QString& nazev)
{
    std::vector<QDomElement> prvky;
    const QDomNodeList seznam = koren.toElement().isNull()
                                    ? koren.toDocument().elementsByTagName(nazev)
                                    : koren.toElement().elementsByTagName(nazev);
    for (int i = 0; i < seznam.count(); ++i)
        prvky.push_back(seznam.item(i).toElement());
    return prvky;
}

// The field name of a merge-field instruction (" MERGEFIELD jmeno \* MERGEFORMAT "); empty
// for other fields.
QString docxPoleSlouceni(const QString& instrukce)
{
    static const QRegularExpression vzor(QStringLiteral("^\\s*MERGEFIELD\\s+(\"[^\"]*\"|\\S+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch shoda = vzor.match(instrukce);
    if (!shoda.hasMatch())
        return {};
    QString nazev = shoda.captured(1);
    if (nazev.startsWith(u'"'))
        nazev = nazev.mid(1, nazev.size() - 2);
    return nazev;
}

// A run with the value in the formatting of `vzor` (a run of the field's result, or none).
QDomElement docxBeh(QDomDocument& dokument, const QString& w, const QDomElement& vzor,
                    const QString& text)
{
    QDomElement beh = dokument.createElement(w + QStringLiteral(":r"));
    const QDomElement format = vzor.firstChildElement(w + QStringLiteral(":rPr"));
    if (!format.isNull())
        beh.appendChild(format.cloneNode(true));
    QDomElement t = dokument.createElement(w + QStringLiteral(":t"));
    t.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    t.appendChild(dokument.createTextNode(text));
    beh.appendChild(t);
    return beh;
}

// The kind of a run's field character ("begin", "separate", "end"); empty for other runs.
QString docxZnakPole(const QDomElement& beh, const QString& w)
{
    const QDomElement znak = beh.firstChildElement(w + QStringLiteral(":fldChar"));
    return znak.isNull() ? QString() : znak.attribute(w + QStringLiteral(":fldCharType"));
}

// Replaces the merge fields below `koren` by their values.
void docxNahraditPole(QDomDocument& dokument, const QDomElement& koren, const QString& w,
                      const CAoDocx::Hodnoty& hodnoty)
{
    // Simple fields: one element with the instruction, its result inside.
    for (QDomElement pole : docxPrvky(koren, w + QStringLiteral(":fldSimple"))) {
        const QString nazev = docxPoleSlouceni(pole.attribute(w + QStringLiteral(":instr")));
        if (nazev.isEmpty())
            continue;
        const QDomElement vzor = pole.firstChildElement(w + QStringLiteral(":r"));
        pole.parentNode().replaceChild(docxBeh(dokument, w, vzor, hodnoty(nazev)), pole);
    }
    // Complex fields: runs from the beginning to the end character, the instruction in the
    // runs before the separator, the result after it (within one paragraph).
    for (QDomElement odstavec : docxPrvky(koren, w + QStringLiteral(":p"))) {
        std::vector<QDomElement> behy;
        for (QDomElement b = odstavec.firstChildElement(); !b.isNull(); b = b.nextSiblingElement())
            if (b.tagName() == w + QStringLiteral(":r"))
                behy.push_back(b);
        for (std::size_t i = 0; i < behy.size(); ++i) {
            if (docxZnakPole(behy[i], w) != QLatin1String("begin"))
                continue;
            QString instrukce;
            QDomElement vzor;
            bool vysledek = false;
            std::size_t konec = i + 1;
            for (; konec < behy.size(); ++konec) {
                const QString znak = docxZnakPole(behy[konec], w);
                if (znak == QLatin1String("end"))
                    break;
                if (znak == QLatin1String("separate")) {
                    vysledek = true;
                    continue;
                }
                if (!vysledek)
                    instrukce +=
                        behy[konec].firstChildElement(w + QStringLiteral(":instrText")).text();
                else if (vzor.isNull())
                    vzor = behy[konec];
            }
            const QString nazev = docxPoleSlouceni(instrukce);
            if (konec >= behy.size() || nazev.isEmpty())
                continue;
            odstavec.insertBefore(
                docxBeh(dokument, w, vzor.isNull() ? behy[i] : vzor, hodnoty(nazev)), behy[i]);
            for (std::size_t k = i; k <= konec; ++k)
                odstavec.removeChild(behy[k]);
            i = konec;
        }
    }
}

} // namespace

bool CAoDocx::IsDocx(const QString& cesta)
{
    const QString pripona = QFileInfo(cesta).suffix().toLower();
    return pripona == QLatin1String("docx") || pripona == QLatin1String("dotx") ||
           pripona == QLatin1String("docm") || pripona == QLatin1String("dotm");
}

bool CAoDocx::Load(const QString& cesta, QString& chyba)
{
    if (!CAoZipBalik::Load(cesta, chyba))
        return false;
    if (HasPart(kDocxDokument))
        return true;
    chyba = kDocxDokument;
    *this = CAoDocx();
    return false;
}

QStringList CAoDocx::GetVlastnosti() const
{
    QStringList nazvy;
    QDomDocument dokument;
    if (!CAoZipBalik::ReadXml(GetPart(kDocxVlastnosti), dokument))
        return nazvy;
    for (const QDomElement& p : docxPrvky(dokument, QStringLiteral("property")))
        nazvy << p.attribute(QStringLiteral("name"));
    return nazvy;
}

QString CAoDocx::GetVlastnost(const QString& nazev) const
{
    QDomDocument dokument;
    if (!CAoZipBalik::ReadXml(GetPart(kDocxVlastnosti), dokument))
        return {};
    for (const QDomElement& p : docxPrvky(dokument, QStringLiteral("property")))
        if (p.attribute(QStringLiteral("name")) == nazev)
            return p.firstChildElement().text();
    return {};
}

void CAoDocx::SetVlastnosti(const std::function<QString(const QString&)>& hodnota)
{
    QDomDocument dokument;
    if (!CAoZipBalik::ReadXml(GetPart(kDocxVlastnosti), dokument))
        return;
    const QString vt =
        CAoZipBalik::Prefix(dokument.documentElement(), kDocxNsVt, QStringLiteral("vt"));
    for (QDomElement p : docxPrvky(dokument, QStringLiteral("property"))) {
        // The value becomes a text, whatever kind the template gave the property.
        while (p.hasChildNodes())
            p.removeChild(p.firstChild());
        QDomElement text = dokument.createElement(vt + QStringLiteral(":lpwstr"));
        text.appendChild(dokument.createTextNode(hodnota(p.attribute(QStringLiteral("name")))));
        p.appendChild(text);
    }
    SetPart(kDocxVlastnosti, CAoZipBalik::WriteXml(dokument));
}

void CAoDocx::SetAktualizovatPole()
{
    QDomDocument dokument;
    if (!CAoZipBalik::ReadXml(GetPart(kDocxNastaveni), dokument))
        return;
    QDomElement koren = dokument.documentElement();
    const QString w = CAoZipBalik::Prefix(koren, kDocxNsW, QStringLiteral("w"));
    const QString nazev = w + QStringLiteral(":updateFields");
    QDomElement prvek = koren.firstChildElement(nazev);
    if (prvek.isNull()) {
        prvek = dokument.createElement(nazev);
        koren.insertBefore(prvek, koren.firstChild());
    }
    prvek.setAttribute(w + QStringLiteral(":val"), QStringLiteral("true"));
    SetPart(kDocxNastaveni, CAoZipBalik::WriteXml(dokument));
}

bool CAoDocx::Sloucit(const std::vector<Hodnoty>& radky, QString& chyba)
{
    QDomDocument dokument;
    if (!CAoZipBalik::ReadXml(GetPart(kDocxDokument), dokument)) {
        chyba = kDocxDokument;
        return false;
    }
    QDomElement koren = dokument.documentElement();
    const QString w = CAoZipBalik::Prefix(koren, kDocxNsW, QStringLiteral("w"));
    QDomElement telo = koren.firstChildElement(w + QStringLiteral(":body"));
    if (telo.isNull()) {
        chyba = kDocxDokument;
        return false;
    }
    // The body's content without its closing section properties, which end the whole.
    std::vector<QDomNode> obsah;
    QDomElement oddil;
    for (QDomNode n = telo.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement() && n.toElement().tagName() == w + QStringLiteral(":sectPr"))
            oddil = n.toElement();
        else
            obsah.push_back(n);
    }
    for (const QDomNode& n : obsah)
        telo.removeChild(n);
    for (std::size_t r = 0; r < radky.size(); ++r) {
        if (r > 0) {
            QDomElement odstavec = dokument.createElement(w + QStringLiteral(":p"));
            QDomElement beh = dokument.createElement(w + QStringLiteral(":r"));
            QDomElement zlom = dokument.createElement(w + QStringLiteral(":br"));
            zlom.setAttribute(w + QStringLiteral(":type"), QStringLiteral("page"));
            beh.appendChild(zlom);
            odstavec.appendChild(beh);
            telo.insertBefore(odstavec, oddil);
        }
        QDomElement kopie = dokument.createElement(QStringLiteral("kopie"));
        for (const QDomNode& n : obsah)
            kopie.appendChild(n.cloneNode(true));
        docxNahraditPole(dokument, kopie, w, radky[r]);
        while (kopie.hasChildNodes())
            telo.insertBefore(kopie.firstChild(), oddil);
    }
    SetPart(kDocxDokument, CAoZipBalik::WriteXml(dokument));

    // The merged document is no main document of a merge any more.
    QDomDocument nastaveni;
    if (CAoZipBalik::ReadXml(GetPart(kDocxNastaveni), nastaveni)) {
        QDomElement k = nastaveni.documentElement();
        const QDomElement slouceni = k.firstChildElement(
            CAoZipBalik::Prefix(k, kDocxNsW, QStringLiteral("w")) + QStringLiteral(":mailMerge"));
        if (!slouceni.isNull()) {
            k.removeChild(slouceni);
            SetPart(kDocxNastaveni, CAoZipBalik::WriteXml(nastaveni));
        }
    }
    return true;
}

QString CAoDocx::GetText() const
{
    QDomDocument dokument;
    if (!CAoZipBalik::ReadXml(GetPart(kDocxDokument), dokument))
        return {};
    const QString w =
        CAoZipBalik::Prefix(dokument.documentElement(), kDocxNsW, QStringLiteral("w"));
    QString text;
    for (const QDomElement& odstavec : docxPrvky(dokument, w + QStringLiteral(":p"))) {
        for (const QDomElement& t : docxPrvky(odstavec, w + QStringLiteral(":t")))
            text += t.text();
        text += u'\n';
    }
    return text;
}
