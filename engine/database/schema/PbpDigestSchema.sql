-- The table of our own that ties a game's statistics to its play-by-play file: the SHA-256
-- digest (64 hexadecimal digits) of the file's bytes as saved with the statistics last
-- committed, one row per competition that has a play-by-play file. Part of the season
-- template; the open game adds it to a season made without it.
CREATE TABLE IF NOT EXISTS PBPDIGEST (
  COMPID LONG PRIMARY KEY NOT NULL,
  SHA256 TEXT(64) COLLATE NOCASE CHECK (length(SHA256) <= 64)
);
