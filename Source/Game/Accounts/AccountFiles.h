#pragma once
// Where the profile screens find their layouts.
inline constexpr const char* kProfilesFile = "profiles";
inline constexpr const char* kProfilesLayout = "profilesLayout";
inline constexpr const char* kNewProfileLayout = "new_profileLayout";
inline constexpr const char* kDeleteProfileLayout = "delete_profileLayout";
