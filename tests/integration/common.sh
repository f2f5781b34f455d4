# Shared by the program's test scripts (sourced): they set $case_name, $work and $exe first.

# Fails the case with a message and the run's LOG.TXT.
fail() {
  echo "FAIL ($case_name): $*" >&2
  [ -f "$work/user/LOG.TXT" ] && { echo "--- LOG.TXT" >&2; cat "$work/user/LOG.TXT" >&2; }
  exit 1
}

# A profile made by an earlier run, so that the next run goes from the loading screen straight to
# the title (the first run's new-profile dialog belongs to the run that made the profile).
make_existing_profile() {
  mkdir -p "$work/user"
  echo "0 quit" >"$work/first"
  timeout 120 "$exe" --headless --user-dir "$work/user" --script "$work/first" >/dev/null 2>"$work/err" \
    || fail "the first run failed: $(cat "$work/err")"
}
