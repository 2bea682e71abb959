#include <gtest/gtest.h>

#include <QJsonDocument>

#include "tests/kit/TraceCollector.h"

namespace {

constexpr auto kSecret = "s3cr3t";

QByteArray shown(const Dictionary& dictionary) {
  return QJsonDocument::fromVariant(kzMaskSecrets(dictionary)).toJson(QJsonDocument::Compact);
}

}  // namespace

TEST(SecretMask, HidesTheValueOfEverySecretKeyAndOfNoOther) {
  const QByteArray hidden =
      "QRT_CredentialContent QRT_ListingMeeting_exchOnlineToken Password password outlookPassword "
      "refreshToken "
      "access_token id_token code code_verifier client_secret someTOKENs";
  for (const QByteArray& key : hidden.split(' '))
    EXPECT_EQ(shown({{key, kSecret}}), "{\"" + key + "\":\"***\"}");
  const char* open[] = {"QRT_CredentialType", "errorCode", "codes", "username", "displayName"};
  for (const char* key : open) EXPECT_TRUE(shown({{key, kSecret}}).contains(kSecret)) << key;
  EXPECT_EQ(shown({{"isTokenExpired", true}}), R"({"isTokenExpired":true})");
  EXPECT_EQ(shown({{"token", 12345}}), R"({"token":"***"})");
}

TEST(SecretMask, FindsSecretsWhereverTheyAreNested) {
  const QString json = R"({"access_token":"s3cr3t","site":"example.com","expired_token":false})";
  const QString jsonInJson = QString::fromUtf8(
      QJsonDocument::fromVariant(Dictionary{{"params", json}}).toJson(QJsonDocument::Compact));
  const Dictionary credential{{"password", kSecret}, {"user", "anna"}};
  const std::pair<Dictionary, const char*> rows[] = {
      {{{"outer", credential}}, "anna"},
      {{{"list", QVariantList{1, QVariantList{credential}}}}, "anna"},
      {{{"password", credential}}, "***"},
      {{{"O365LoginData", json}}, "example.com"},
      {{{"O365LoginData", jsonInJson}}, "example.com"},
      {{{"customInfo", QStringList{json}}}, "example.com"},
      {{{"cut", json.left(30)}}, "***"},
      {{{"cut", jsonInJson.left(50)}}, "***"},
      {{{"scalar", R"("token=s3cr3t")"}}, "***"},
      {{{"query", "http://127.0.0.1:1/?code=s3cr3t&state=x"}}, "***"},
      {{{"xml", "<user password = \"s3cr3t\"/>"}}, "***"},
      {{{"deep", R"({"password":"s3cr3t","a":)" + QString(100, '[') + QString(100, ']') + "}"}}, "***"},
  };
  for (const auto& [dictionary, kept] : rows) {
    const QByteArray text = shown(dictionary);
    EXPECT_FALSE(text.contains(kSecret)) << text.constData();
    EXPECT_TRUE(text.contains(kept)) << text.constData();
  }
}

TEST(SecretMask, ReplacesTheSecretPartsOfAnAddress) {
  const std::pair<const char*, const char*> rows[] = {
      {"https://x.example/a?client_id=7&state=s3cr3t&scope=a%20b",
       "https://x.example/a?client_id=7&state=***&scope=a%20b"},
      {"https://x.example/a?code=s3c?r3t&nonce=s3cr3t#id_token=s3cr3t",
       "https://x.example/a?code=***&nonce=***#id_token=***"},
      {"https://x.example/?next=/b?%61ccess_token=s3cr3t", "https://x.example/?next=/b?%61ccess_token=***"},
      {"https://ann:s3cr3t@x.example/", "https://ann:***@x.example/"},
      {"https://x.example/token=s3cr3t?code=s3cr3t", "***"},
      {"see https://x.example/?code=s3cr3t", "***"},
      {"https://x.example/?code=&statement=a", "https://x.example/?code=***&statement=a"},
  };
  for (const auto& [address, masked] : rows)
    EXPECT_EQ(kzMaskSecrets({{"t", address}}).value("t").toString().toStdString(), masked);
}

TEST(SecretMask, LeavesTextsWithoutSecretsAsTheyAre) {
  const char* texts[] = {R"({ "b" : 1,  "a":null })", "the token expired", "{broken", "a=b&c=d", ""};
  for (const char* text : texts) EXPECT_EQ(kzMaskSecrets({{"t", text}}).value("t").toString(), text);
}

TEST(SecretMask, ReachesTheTraceAndItsTextsToo) {
  const TraceCollector watch;
  MVRNSInfoFuncTraceIMPL("Test", "A::b()", "%@", Dictionary{{"password", kSecret}});
  EXPECT_EQ(watch.lastText(), R"({"password":"***"})");
  MVRNSInfoFuncTraceIMPL("Test", "A::b()", "%@", QString(R"({"refreshToken":"s3cr3t"})"));
  EXPECT_EQ(watch.lastText(), R"({"refreshToken":"***"})");
}
