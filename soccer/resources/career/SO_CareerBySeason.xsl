<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" encoding="utf-8" doctype-system="about:legacy-compat"/>
<!-- -1: every player; otherwise the player at that position (from 1). -->
<xsl:param name="SinglePlayerIndex" select="-1"/>

<xsl:template match="/">
  <html>
    <head>
      <meta charset="utf-8"/>
      <title>Career Player by Seasons Report</title>
      <xsl:call-template name="style"/>
    </head>
    <body>
      <h2>Career Player by Seasons Report</h2>
      <div class="team"><xsl:value-of select="socareer/team/@name"/></div>
      <xsl:for-each select="socareer/player[$SinglePlayerIndex = -1 or position() = $SinglePlayerIndex]">
        <xsl:if test="normalize-space(@NUMBER) != 'TM' and (count(season[shots]) &gt; 1 or count(season[goalie]) &gt; 1)">
          <h3 class="player"><xsl:value-of select="@NameLastFirst"/></h3>
          <xsl:call-template name="season-tables"><xsl:with-param name="seasons" select="season"/></xsl:call-template>
        </xsl:if>
      </xsl:for-each>
      <xsl:call-template name="credit"/>
    </body>
  </html>
</xsl:template>

<!--CareerTables-->
</xsl:stylesheet>
