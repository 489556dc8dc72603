#pragma once

// Build constants of this brand. Other brands are separate builds with their own values here.
namespace Brand {

constexpr char identifier[] = "velmora";
constexpr char displayName[] = "Velmora";
constexpr bool classicStyleAvailable = false;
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
