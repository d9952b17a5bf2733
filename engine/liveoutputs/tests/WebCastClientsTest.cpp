#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/database/activecomp/WebCastClient.h"
#include "engine/liveoutputs/WebCastClients.h"
#include "engine/liveoutputs/testing/ScriptedWebCast.h"

namespace {

TEST(WebCastClientsTest, WithoutTheComponentsTheClientsArePublishedButNothingRuns) {
  {
    CTavrixWebCastClients clients;
    EXPECT_EQ(GTavrixWebCast::GetWebCastPda(), &clients.WebCastPda());
    EXPECT_EQ(GTavrixWebCast::GetWebCast(), nullptr) << "not installed";
    for (CTavrixWebCastClientBase* client :
         {static_cast<CTavrixWebCastClientBase*>(&clients.WebCast()),
          static_cast<CTavrixWebCastClientBase*>(&clients.WebCastPda())}) {
      EXPECT_EQ(client->IsInstalled(), 0);
      EXPECT_EQ(client->GetObject(), nullptr);
      EXPECT_EQ(client->Start(), 0);
      EXPECT_EQ(client->Stop(), 0);
      EXPECT_EQ(client->IsRunning(), 0);
      EXPECT_EQ(client->VerifyEnabled(), 0);
    }
    EXPECT_EQ(clients.WebCast().SetWhiteBrandProperties("https://sync.example/", ""), 0);
  }
  EXPECT_EQ(GTavrixWebCast::GetWebCastPda(), nullptr) << "withdrawn";
}

TEST(WebCastClientsTest, AnInstalledComponentGivesTheClientItsObjectForItsLife) {
  std::unique_ptr<CTavrixWebCastClients> clients;
  {
    CScopedWebCastComponent component;
    clients = std::make_unique<CTavrixWebCastClients>();
    ASSERT_EQ(GTavrixWebCast::GetWebCast(), &clients->WebCast());
    EXPECT_EQ(clients->WebCast().SetWhiteBrandProperties("https://sync.example/", "http://localhost/"), 1);
    const CScriptedWebCastObject& object = component.Object();
    EXPECT_EQ(object.m_bIsWhiteBrand, 1);
    EXPECT_EQ(object.m_sWhiteBrandDefaultUrl, "https://sync.example/");
    EXPECT_EQ(object.m_sWhiteBrandUrl, "https://sync.example/");
    EXPECT_EQ(object.m_sWhiteBrandLocalUrl, "http://localhost/");
    EXPECT_EQ(clients->WebCastPda().IsInstalled(), 0) << "another component";
  }
  EXPECT_NE(clients->WebCast().GetObject(), nullptr) << "kept after the component's removal";
  EXPECT_EQ(CTavrixWebCast().IsInstalled(), 0) << "a client made after it";

  // Clients that are no longer the published ones withdraw nothing.
  CTavrixWebCastClients later;
  clients.reset();
  EXPECT_EQ(GTavrixWebCast::GetWebCastPda(), &later.WebCastPda());
}

}  // namespace
