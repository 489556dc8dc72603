#pragma once

// Build constants of this brand. Other brands are separate builds with their own values here.
namespace Brand {

constexpr char identifier[] = "velmora";
constexpr char displayName[] = "Velmora";
// The classic style ships only in builds made with VELMORA_CLASSIC_STYLE (a CMake option).
#ifdef VELMORA_CLASSIC_STYLE
constexpr bool classicStyleAvailable = true;
#else
constexpr bool classicStyleAvailable = false;
#endif
constexpr bool modernStyleAvailable = true;
constexpr char websiteLink[] = "";
constexpr char signUpLink[] = "";

// Brand profile: what differs between brands.
constexpr bool canUseFavoriteButtonStyle = true;
constexpr float welcomeTransformationValue = -1.0f;
constexpr char wireGuardProtocolName[] = "WireGuard";
constexpr bool settingsShowUserName = true;
constexpr char serverListFeedAddress[] = "";
constexpr char defaultServer[] = "";
constexpr bool specialPaletteTreatment = false;

} // namespace Brand
