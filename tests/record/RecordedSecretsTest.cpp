#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include "companion/record/SecretVault.h"
#include "host/KZFoundation/KZConstants.h"
#include "tests/record/PlayedRecord.h"

namespace {

QString json(const QJsonObject& object) {
  return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// How a secret could be read out of a file.
QList<QByteArray> formsOf(const QString& secret) {
  const QByteArray bytes = secret.toUtf8();
  QByteArray escaped = QJsonDocument(QJsonArray{secret}).toJson(QJsonDocument::Compact);
  escaped = escaped.mid(2, escaped.size() - 4);
  return {bytes, escaped, QUrl::toPercentEncoding(secret), bytes.toBase64(), ("ann:" + bytes).toBase64()};
}

TEST(RecordedSecrets, AreNowhereInTheFile) {
  const QString typed = "pass \"word\" ü/+&";
  const QString stored = "st0red-secret";
  const QString access = "acc3ss.token";
  const QString refresh = "r3fresh.token";
  const QString inJson = "nested-s3cret";
  const PlayedRecord record(
      {json({{"set", "keychain"}, {"username", "ann"}, {"password", stored}}),
       json({{"set", "tokens"},
             {"items", QJsonArray{QJsonObject{{"userId", "ann@brenn.example"},
                                              {"resource", "r"},
                                              {"accessToken", access},
                                              {"refreshToken", refresh},
                                              {"expiresIn", 3600}}}}}),
       R"({"command": 2})", R"({"pane": "Meetings"})", R"({"wait": 400})",
       R"({"type": "m_emailInputTxt", "text": "ann@brenn.example"})", R"({"click": "m_detectBtn"})",
       json({{"notify", 26},
             {"content",
              QJsonObject{{"kKZResult", "kKZSuccess"},
                          {"QRT_ExchangeDiscover_ExchangeType", "QRT_ExchangeDiscover_ExchangeTypeOnpremise"},
                          {"extra", json({{"client_secret", inJson}})},
                          {"auth", QString::fromLatin1(("ann:" + stored.toUtf8()).toBase64())}}}}),
       json({{"type", "m_usernameInputTxt"}, {"text", "ann"}}),
       json({{"type", "m_passwordInputTxt"}, {"text", typed}}), R"({"click": "m_applyBtn"})",
       R"({"post": "HTTPAuthenticationRequired", "userInfo": {"AuthRequiringType": 1}, "thread": "worker"})",
       R"({"command": 28, "content": {"email": "ann@brenn.example"}})"});
  ASSERT_EQ(record.run().status, 0) << qPrintable(record.run().complaints);
  const QByteArray bytes = record.bytes();
  for (const QString& secret : {typed, stored, access, refresh, inJson}) {
    for (const QByteArray& form : formsOf(secret))
      EXPECT_FALSE(bytes.contains(form)) << form.toStdString() << " in\n" << bytes.toStdString();
  }
  // What was one secret is one name, wherever it came out.
  const QString name = QJsonDocument::fromJson(record.lines().filter("m_passwordInputTxt").value(0).toUtf8())
                           .object()
                           .value("text")
                           .toString();
  EXPECT_TRUE(bytes.contains("\"QRT_CredentialContent\":\"ann:" + name.toUtf8() + '"'))
      << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\"Password\":\"" + name.toUtf8() + '"'));
  const SessionRun checked = record.check();
  EXPECT_EQ(checked.status, 0) << qPrintable(checked.lines.value(checked.lines.size() - 1));
}

TEST(RecordedSecrets, AreTakenOutOfWhatWasBeforeTheyWereKnown) {
  const PlayedRecord record(
      {R"({"command": 2})", R"({"pane": "Meetings"})", R"({"wait": 400})",
       R"({"click": "m_outlookRadioBtn"})", R"({"type": "m_emailInputTxt", "text": "ann@brenn.example"})",
       R"({"click": "m_detectBtn"})",
       R"({"notify": 99, "content": {"result": "@kKZSuccess", "bytes": {"$data": "TWVldGluZ3M="}}})",
       json({{"notify", 26},
             {"content", QJsonObject{{"kKZResult", "kKZSuccess"},
                                     {"QRT_ExchangeDiscover_ExchangeType",
                                      "QRT_ExchangeDiscover_ExchangeTypeOnpremise"}}}}),
       R"({"type": "m_usernameInputTxt", "text": "Meetings"})", R"({"notify": 98})",
       R"({"type": "m_usernameInputTxt", "text": "ann"})",
       R"({"type": "m_passwordInputTxt", "text": "Meetings"})", R"({"click": "m_applyBtn"})"});
  const QByteArray bytes = record.bytes();
  ASSERT_EQ(record.run().status, 0) << qPrintable(record.run().complaints);
  EXPECT_TRUE(bytes.contains(R"({"text":"secret-1","type":"m_usernameInputTxt"})")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains(R"("result":"@kKZSuccess")")) << bytes.toStdString();
  EXPECT_FALSE(bytes.contains("TWVldGluZ3M=")) << bytes.toStdString();
  // The pane is no secret.
  EXPECT_EQ(bytes.count("Meetings"), 1) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains(R"({"pane":"Meetings"})")) << bytes.toStdString();
  const SessionRun checked = record.check();
  EXPECT_EQ(checked.status, 0) << qPrintable(checked.lines.value(checked.lines.size() - 1));
}

TEST(SecretVault, NamesStayTheSame) {
  SecretVault vault;
  EXPECT_EQ(vault.nameOf("one").toStdString(), "secret-1");
  EXPECT_EQ(vault.nameOf("secret-2").toStdString(), "secret-2");
  EXPECT_EQ(vault.nameOf("three").toStdString(), "secret-3");
  EXPECT_EQ(vault.nameOf("one").toStdString(), "secret-1");
  EXPECT_EQ(vault.nameOf("my-secret-1").toStdString(), "secret-4");
  EXPECT_TRUE(vault.nameOf("").isEmpty());
}

TEST(SecretVault, LeavesWhatIsNoSecret) {
  SecretVault vault;
  (void)vault.nameOf("pw");
  const Dictionary content = {{"user", "pwned"},
                              {"isTokenExpired", true},
                              {"accessTokenResult", kKZSuccess},
                              {"password", QVariant()},
                              {"result", kKZSuccess}};
  const Dictionary open = *vault.withoutSecrets(Content(content));
  EXPECT_EQ(open, content);
  EXPECT_EQ(open.value("result").toString().constData(), kKZSuccess.constData());
}

TEST(SecretVault, TakesTheChanceOutOfAddresses) {
  const auto address = [](const char* state, const char* challenge, const char* port) {
    return QStringLiteral("https://login.example.com/authorize?client_id=7&state=") + state +
           "&code_challenge=" + challenge + "&redirect_uri=http%3A%2F%2F127.0.0.1%3A" + port +
           "%2Fsigned-in&scope=a%20b";
  };
  SecretVault first;
  SecretVault second;
  const QString open = first.addressWithoutSecrets(address("abc", "def", "4711"));
  EXPECT_EQ(open.toStdString(), second.addressWithoutSecrets(address("ghi", "jkl", "4712")).toStdString());
  EXPECT_TRUE(open.contains("client_id=7&state=secret-1&code_challenge=secret-2")) << qPrintable(open);
  EXPECT_TRUE(open.contains("scope=a%20b"));
  EXPECT_EQ(first.addressWithoutSecrets("https://ann:hush-hush@x.example.com/?code=c0de").toStdString(),
            "https://ann:secret-3@x.example.com/?code=secret-4");
  EXPECT_EQ(
      first.addressWithoutSecrets("https://x.example.com/#access_token=t0ken&kind=bearer").toStdString(),
      "https://x.example.com/#access_token=secret-5&kind=bearer");
}

TEST(SecretVault, FindsASecretInDisguise) {
  const QString secret = "pass \"word\" <ü>/+&";
  const QByteArray bytes = secret.toUtf8();
  const QByteArray percent = QUrl::toPercentEncoding(secret);
  SecretVault vault;
  (void)vault.nameOf(secret);
  const QStringList texts = {
      "said " + secret + " twice " + secret,
      secret.toHtmlEscaped(),
      percent.toLower(),
      QString::fromLatin1(percent).replace("%20", "+"),
      QUrl::toPercentEncoding(percent),
      "/api/" + ("ann:" + bytes).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals),
      "x" + bytes.toBase64() + "y",
      "https://x.example.com/?data=" + QUrl::toPercentEncoding(("ann:" + bytes).toBase64())};
  for (const QString& text : texts) {
    const bool isAddress = text.startsWith("https:");
    const QString open = isAddress ? vault.addressWithoutSecrets(text) : vault.withoutSecrets(text);
    EXPECT_TRUE(open.contains("secret-")) << qPrintable(text) << " became " << qPrintable(open);
    for (const char* part : {"pass", "word", "cGFzcy"})
      EXPECT_FALSE(open.contains(part)) << qPrintable(text) << " became " << qPrintable(open);
  }
}

TEST(SecretVault, OneSecretMayBePartOfAnotherOrOfAName) {
  SecretVault vault;
  (void)vault.nameOf("secr");
  (void)vault.nameOf("hush");
  (void)vault.nameOf("hush-hush");
  EXPECT_EQ(vault.withoutSecrets(QStringLiteral("a hush, a hush-hush, secr and secret-3")).toStdString(),
            "a secret-2, a secret-3, secret-1 and secret-3");
  // Bytes that are a text are the same secret.
  const Dictionary open = *vault.withoutSecrets(Content(Dictionary{{"password", QByteArray("hush")}}));
  EXPECT_EQ(open.value("password").toByteArray().toStdString(), "secret-2");
}

}  // namespace
