#pragma once

#include "common/CAoSestParam.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class CBoMesicKontext;
class CBoSestava;

// Chooses the printed-report class of a report code (for some codes by the parameters' list
// type, data code, print options, information word or the kind of the medium the report
// transcribes) and makes it. A class not registered yet, and every code without a class of
// its own, gets the report base, which prints the header and a notice that the report cannot
// be shown, so that a print job always has one report object per entry.
class CBoSestavyTovarna
{
public:
    // The kind of the collection or payment medium with this id; none when it does not load.
    using DruhMedia = std::function<std::optional<int>(qint32 id)>;
    using Konstruktor =
        std::function<std::unique_ptr<CBoSestava>(int kod, const CAoSestParam& param)>;

    CBoSestavyTovarna(DruhMedia sberneMedium, DruhMedia platebniMedium);

    // The class name for a report, empty for the report base.
    QString VyberTridu(quint16 kod, const CAoSestParam& param) const;
    // Whether the report names who made it (the filer's name in a form's contact, a filing's
    // compiler or a confirmation's "vyhotovil"), so that his name is wanted before it runs.
    bool JmenujeVyplnovatele(quint16 kod, const CAoSestParam& param) const;
    // Whether one of the definitions marked for the pay-out's own output (the month's, the
    // tax's or the year's automatic reports) names the filer.
    bool JmenujeVyplnovateleVyplaty(const CAoSestParamMap& definice) const;

    void Registrovat(const QString& trida, Konstruktor konstruktor);
    // How the payment-medium transcripts learn the kind of their medium.
    void SetPlatebniMedium(DruhMedia platebniMedium)
    {
        m_platebniMedium = std::move(platebniMedium);
    }
    // How the collecting-medium transcripts learn the kind of their medium.
    void SetSberneMedium(DruhMedia sberneMedium) { m_sberneMedium = std::move(sberneMedium); }
    // The report object of a report, handed the month it is printed for when one is given.
    std::unique_ptr<CBoSestava> CreateSestava(quint16 kod, const CAoSestParam& param,
                                              const CBoMesicKontext* mesic = nullptr) const;

    // The printed-report classes of the program, which the report view prints with; the
    // transcripts of media whose kind it cannot look up print the report base.
    static CBoSestavyTovarna& Vychozi();

private:
    QString tridaPodleTypuSeznamu(const CAoSestParam& param) const;

    DruhMedia m_sberneMedium;
    DruhMedia m_platebniMedium;
    std::map<QString, Konstruktor> m_konstruktory;
};
