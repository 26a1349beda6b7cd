#pragma once

#include <QString>
#include <functional>

class CAoAutomatPrac;
class CAoDocx;
class CAoSestParam;

// The word-processor side of the employee documents: a .docx template copied under the
// employee's name into the definition's folder, its custom document properties given the
// employee's texts, the fields set to update when the document is opened, and the document
// saved. The errors of a failed operation collect in `m_strError`, each after its label.
class CAoAutomatMsWord
{
public:
    // The question whether an existing file may be overwritten (text 10301 with the path);
    // without one an existing file is kept.
    using OtazkaPrepsat = std::function<bool(const QString& otazka)>;

    explicit CAoAutomatMsWord(OtazkaPrepsat otazka = {});

    // Fills one document of the definition (template text: the template's path, then the
    // folder) for the employee: 1 when it was saved, 0 when the clerk kept an existing file or
    // a step failed (the reason in `m_strError`). `cesta` is the document's path in any case.
    int CreateDocument(const CAoSestParam* definice, const CAoAutomatPrac* prac, QString& cesta);

    // The template opened as a document; false with the reason in `chyba`, which each
    // caller puts after its own label.
    static bool OpenDoc(const QString& cesta, CAoDocx& dokument, QString& chyba);

    // The path of the employee document: the folder, then the template's name, "-", the
    // employee's full name and the template's extension, the name cleaned.
    static QString GetCestaDokumentu(const QString& sablona, const QString& slozka,
                                     const QString& jmeno);

    QString m_strError;

private:
    OtazkaPrepsat m_otazka;
};
