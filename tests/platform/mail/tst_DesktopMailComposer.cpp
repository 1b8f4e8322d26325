/*
 * Checks the two ways a mail reaches the desktop's mail program: as a mailto address while it is
 * short, or as a draft file in a given folder once the address would be too long. FakeUrlOpener
 * records the address or file that compose() opens, and the static mailtoUrl() and draftText()
 * give the expected content.
 */
#include "platform/mail/DesktopMailComposer.h"
#include "support/FakeUrlOpener.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

class tst_DesktopMailComposer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mailtoCarriesTextsExactly();
    void shortMailOpensAsAddress();
    void longMailOpensAsDraftFile();
    void draftHeadersCannotBeInjected();
    void refusedWithoutDraftFolder();
};

void tst_DesktopMailComposer::mailtoCarriesTextsExactly()
{
    MailMessage mail;
    mail.to = "logs@example.com";
    mail.subject = "A&B=C?";
    mail.body = QString::fromUtf8("line 1\nx+y=z & 100% #tag\r\nไทย");
    mail.cc = "c@example.com";
    const QUrl url = MailComposer::mailtoUrl(mail);
    QCOMPARE(url.scheme(), QString("mailto"));
    QCOMPARE(url.path(), mail.to);
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), mail.subject);
    QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), mail.body);
    QCOMPARE(query.queryItemValue("cc", QUrl::FullyDecoded), mail.cc);
    QVERIFY(!query.hasQueryItem("bcc"));
    // In the raw address the subject's own separators must be escaped: "A&B=C?" becomes
    // A%26B%3DC%3F, since a bare & would end the subject and begin another item. The plus sign
    // becomes %2B and the line feed %0A.
    QVERIFY(url.toEncoded().startsWith(
        "mailto:logs@example.com?subject=A%26B%3DC%3F&body=line%201%0Ax%2By"));
}

void tst_DesktopMailComposer::shortMailOpensAsAddress()
{
    FakeUrlOpener opener;
    DesktopMailComposer composer;
    MailMessage mail;
    mail.to = "a@b.c";
    mail.body = "short";
    // An empty folder is enough here because a short mail writes no draft.
    QVERIFY(composer.compose(mail, QString()));
    QCOMPARE(opener.last(), MailComposer::mailtoUrl(mail));
}

void tst_DesktopMailComposer::longMailOpensAsDraftFile()
{
    FakeUrlOpener opener;
    DesktopMailComposer composer;
    QTemporaryDir folder;
    MailMessage mail;
    mail.to = "a@b.c";
    mail.subject = QString::fromUtf8("บันทึก");
    // The body alone fills MAX_URL_BYTES, so with "mailto:" and the recipient added the address
    // must exceed the limit.
    mail.body = QString(DesktopMailComposer::MAX_URL_BYTES, QLatin1Char('b'));
    QVERIFY(composer.compose(mail, folder.path()));
    QCOMPARE(opener.last(),
             QUrl::fromLocalFile(folder.filePath(DesktopMailComposer::DRAFT_FILE_NAME)));
    QFile draft(folder.filePath(DesktopMailComposer::DRAFT_FILE_NAME));
    QVERIFY(draft.open(QIODevice::ReadOnly));
    QCOMPARE(draft.readAll(), DesktopMailComposer::draftText(mail));
    // The mask keeps just the read bits of group and others; an empty result means neither may
    // read the draft.
    QCOMPARE(draft.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
    QVERIFY(DesktopMailComposer::draftText(mail).contains(
        "Subject: =?UTF-8?B?" + mail.subject.toUtf8().toBase64() + "?=\r\n"));
}

void tst_DesktopMailComposer::draftHeadersCannotBeInjected()
{
    MailMessage mail;
    // A line break inside a value would start a new header line, so neither the CRLF nor the bare
    // LF may survive in front of the added text.
    mail.to = "a@b.c\r\nBcc: spy@evil.example";
    mail.subject = "Logs\nX-Other: 1";
    const QByteArray draft = DesktopMailComposer::draftText(mail);
    QVERIFY(!draft.contains("\r\nBcc:"));
    QVERIFY(!draft.contains("\nX-Other"));
}

void tst_DesktopMailComposer::refusedWithoutDraftFolder()
{
    FakeUrlOpener opener;
    DesktopMailComposer composer;
    MailMessage mail;
    mail.body = QString(DesktopMailComposer::MAX_URL_BYTES, QLatin1Char('b'));
    QVERIFY(!composer.compose(mail, QString()));
    QVERIFY(opener.opened().isEmpty());
}

QTEST_GUILESS_MAIN(tst_DesktopMailComposer)
#include "tst_DesktopMailComposer.moc"
